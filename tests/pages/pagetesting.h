/*
 * Sets up the configuration pages on one image in memory and gives tests short ways to pages,
 * controls and stored values. A test either changes the image and calls Load to see the effect in
 * the controls, or changes controls and calls Store to see it in the image. Outer pages are found
 * by tab label, the inner ones through the Alarm and Taster pages.
 */
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "bindingpage.h"
#include "configimage.h"
#include "configurationpages.h"
#include "imagevalues.h"
#include "messagelog.h"
#include "propertypagealarm.h"
#include "propertypagetaster.h"

// The eight configuration pages on the defaults, shown, every message answered.
struct PagesFixture {
    // Declared before the sheet, so it is destroyed after it: the pages are built with this
    // image's address.
    CConfigImage image;
    CSubPropertySheet sheet;
    MessageLog messages;
    CPropertyPageAlarm* alarm = nullptr;
    CPropertyPageTaster* taster = nullptr;

    PagesFixture()
    {
        image.LoadDefaults();
        AddConfigurationPages(sheet, &image);
        sheet.EnsureAllControls();
        for (int i = 0; i < sheet.count(); ++i) {
            if (auto* page = qobject_cast<CPropertyPageAlarm*>(sheet.Page(i)))
                alarm = page;
            if (auto* page = qobject_cast<CPropertyPageTaster*>(sheet.Page(i)))
                taster = page;
        }
        sheet.show();
        // With false the image is loaded into the controls; Refusal passes true to store.
        EXPECT_TRUE(sheet.UpdatePages(false));
    }
    // A page by its tab label.
    CBindingPage* Page(const QString& caption) const
    {
        for (int i = 0; i < sheet.count(); ++i)
            if (sheet.tabText(i) == caption)
                return qobject_cast<CBindingPage*>(sheet.Page(i));
        return nullptr;
    }
    // Sub-pages by their tab label: "Alarm 1" to "Alarm 3", "Taster 1", "Taster 2".
    CBindingPage* SubPage(const std::string& caption) const
    {
        for (CSubPropertySheet* inner : {alarm->Sheet(), taster->Sheet()})
            for (int i = 0; i < inner->count(); ++i)
                if (inner->tabText(i).toStdString() == caption)
                    return qobject_cast<CBindingPage*>(inner->Page(i));
        ADD_FAILURE() << caption;
        return nullptr;
    }
    template <class T>
    T* Control(const QString& caption, const char* name) const
    {
        T* control = Page(caption)->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Searches the whole sheet, so it suits names that occur once. A name such as "numberEdit"
    // exists on several sub-pages and needs SubPage first.
    QLineEdit* Field(const char* name) const { return sheet.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    std::int32_t Value(std::int32_t id) const { return ValueOf(image, id); }
    std::string Text(std::int32_t id) const { return TextOf(image, id); }
    // One page stores alone.
    bool Store(const QString& caption)
    {
        CDataExchange dx(true);
        return Page(caption)->DoDataExchange(dx);
    }
    // The Alarm and Taster pages store and load through their inner containers.
    bool Store()
    {
        CDataExchange alarmDx(true);
        CDataExchange tasterDx(true);
        // Stops at the first refusal: if the Alarm page does not store, the Taster page is not
        // asked.
        return alarm->DoDataExchange(alarmDx) && taster->DoDataExchange(tasterDx);
    }
    void Load()
    {
        alarm->LoadFromImage();
        taster->LoadFromImage();
    }
    // The message of a store that the pages refuse.
    QString Refusal()
    {
        // Drops older messages, so that the text returned belongs to this store.
        messages.shown.clear();
        EXPECT_FALSE(sheet.UpdatePages(true));
        return messages.shown.empty() ? QString() : messages.shown.back().text;
    }
};
