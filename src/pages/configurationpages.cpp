/*
 * Fills the window's container with its pages, all created on the same image pointer; the
 * placeholder page merely passes its arguments to the base.
 */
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
    // CParamIndex walks the tabs by position, so reordering these calls also reorders its places
    // and the search results.
    sheet.AddPage(new CPropertyPageSystem(image));
    sheet.AddPage(new CPropertyPageADWandler(image));
    sheet.AddPage(new CPropertyPageAudio(image));
    sheet.AddPage(new CPropertyPageRelais(image));
    sheet.AddPage(new CPropertyPageVideo(image));
    sheet.AddPage(new CPropertyPageAlarm(image));
    sheet.AddPage(new CPropertyPageTaster(image));
    sheet.AddPage(new CPropertyPagePTZ(image));
}
