#pragma once

// A stand-in translator that marks every text it is asked for, so that a test
// sees which texts went through the translation and under which scope, and
// the English catalogue as the translation tools keep it.
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <utility>
#include "testpaths.h"

inline const QString TranslatedMark = QStringLiteral("\u27e8en\u27e9");

class CMarkingTranslator : public QTranslator {
public:
    CMarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~CMarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    CMarkingTranslator(const CMarkingTranslator&) = delete;
    CMarkingTranslator& operator=(const CMarkingTranslator&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        asked.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        return TranslatedMark + QString::fromUtf8(source);
    }

    // Scope and German text of every request.
    mutable std::set<std::pair<QString, QString>> asked;
};

// The finished translations of translations/tolvarin_en.ts by scope and German text.
inline std::map<std::pair<QString, QString>, QString> EnglishCatalogue()
{
    std::map<std::pair<QString, QString>, QString> catalogue;
    QFile file(SourceDir() + QStringLiteral("/translations/tolvarin_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.name() == u"translation") {
                const auto type = xml.attributes().value(QStringLiteral("type"));
                finished = type != u"unfinished" && type != u"vanished" && type != u"obsolete";
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && finished && !translation.isEmpty()) {
            catalogue[{context, source}] = translation;
        }
    }
    return catalogue;
}
