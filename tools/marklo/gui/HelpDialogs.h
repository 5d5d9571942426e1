#pragma once

#include <QDialog>

class QTextBrowser;

namespace tallimo::marklo {

// A short guide to Marklo: the key file, collecting, lessons, the filters and the exports.
class MarkloGuide : public QDialog {
    Q_OBJECT
public:
    explicit MarkloGuide(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

// Marklo's name, version and purpose.
void showAboutMarklo(QWidget* parent);

} // namespace tallimo::marklo
