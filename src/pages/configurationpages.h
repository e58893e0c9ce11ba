#pragma once

#include "subpropertysheet.h"

// Adds the eight configuration pages in their fixed order: "System",
// "A/D Wandler", "Audio", "Relais", "Video", "Alarm", "Taster", "PTZ".
// The pages become children of the sheet and are deleted with it. Only
// "System" and "Taster" have their controls yet (CSubPropertyPage::HasControls).
void AddConfigurationPages(CSubPropertySheet& sheet, CConfigImage* image);

// A tab whose page has no controls yet.
class CPlaceholderPage : public CSubPropertyPage {
    Q_OBJECT
public:
    CPlaceholderPage(CConfigImage* image, const QString& caption, QWidget* parent = nullptr);
    bool DoDataExchange(CDataExchange&) override { return true; }
};
