#pragma once

#include "app/TallimoWindow.h"

#include <QList>

class QTextEdit;

namespace tallimo {

class LinkLabel;

// The program's help: topic links on the left, the chosen topic's page on the right, and a link
// to the product's web page under it.
class wHelp : public TallimoWindow {
    Q_OBJECT
public:
    wHelp();

    void Event_Open() override;
    void mAppearanceUpdate();

    void StaticText1_Action(); // the product's web page
    void showPage(const QString& fileName);

private:
    // The constructor's steps, in the order the controls are made.
    void placePage();
    void placeWebLink();
    void placeTopics();

    QTextEdit* m_page = nullptr;
    LinkLabel* m_webLink = nullptr;
    QList<LinkLabel*> m_topics;
};

} // namespace tallimo
