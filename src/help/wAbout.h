#pragma once

#include "app/TallimoWindow.h"

class QLabel;

namespace tallimo {

class LinkLabel;

// The maker's and the product's pictures, the version, where to write and where to look for
// updates, and whether score collection is on.
class wAbout : public TallimoWindow {
    Q_OBJECT
public:
    wAbout();

    void Event_Open() override;
    void mAppearanceUpdate();

    void StaticText7_Action();  // the support e-mail address
    void StaticText8_Action();  // the product's web page
    void stMarkloInfo_Action(); // the collector's product page

private:
    QLabel* m_version;
    QLabel* m_notice;
    QLabel* m_questions;
    QLabel* m_findInfo;
    LinkLabel* m_mailLink;
    LinkLabel* m_webLink;
    LinkLabel* m_markloInfo;
};

} // namespace tallimo
