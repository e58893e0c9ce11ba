#include "configurationpages.h"

CPlaceholderPage::CPlaceholderPage(CConfigImage* image, const QString& caption, QWidget* parent)
    : CSubPropertyPage(image, caption, parent)
{
}

void AddConfigurationPages(CSubPropertySheet& sheet, CConfigImage* image)
{
    for (const char* caption : {"System", "A/D Wandler", "Audio", "Relais", "Video", "Alarm", "Taster", "PTZ"})
        sheet.AddPage(new CPlaceholderPage(image, QString::fromUtf8(caption)));
}
