#include "configurationpages.h"

#include "propertypageadwandler.h"
#include "propertypagealarm.h"
#include "propertypageaudio.h"
#include "propertypageptz.h"
#include "propertypagetaster.h"
#include "propertypagerelais.h"
#include "propertypagesystem.h"
#include "propertypagevideo.h"

CPlaceholderPage::CPlaceholderPage(CConfigImage* image, const QString& caption, QWidget* parent)
    : CSubPropertyPage(image, caption, parent)
{
}

void AddConfigurationPages(CSubPropertySheet& sheet, CConfigImage* image)
{
    // Each page creates its controls when first needed; the first, made
    // current, at once.
    sheet.AddPage(new CPropertyPageSystem(image));
    sheet.AddPage(new CPropertyPageADWandler(image));
    sheet.AddPage(new CPropertyPageAudio(image));
    sheet.AddPage(new CPropertyPageRelais(image));
    sheet.AddPage(new CPropertyPageVideo(image));
    sheet.AddPage(new CPropertyPageAlarm(image));
    auto* taster = new CPropertyPageTaster(image);
    sheet.AddPage(taster);
    sheet.AddPage(new CPropertyPagePTZ(image));
    // The page area takes the size of its largest page: "System" is the
    // widest, "Taster" the tallest. With both built it has from the start
    // the size it has with every page built, and never grows later.
    taster->EnsureControls();
}
