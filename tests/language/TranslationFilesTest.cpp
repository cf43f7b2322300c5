// The translators' files: every shipped language has one, every message in it is finished, and
// each translation keeps the %1 markers the program fills in (access keys: MnemonicsTest).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "language/ShippedLanguages.h"

namespace tamrix {
namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};

// Walks the file once from start element to start element. A context's name comes ahead of its
// messages, so the last name read is stamped on each message that follows. A file that can't be
// opened gives an empty list, which the caller reports as a failure.
std::vector<Message> ReadMessages(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message message{context, {}, {}, {}};
            // The loop ends at the message's own end tag. Each branch must consume its child
            // element completely, or the next call would step into that child instead of on to its
            // sibling.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.source = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    // Attributes belong to the start tag: readElementText moves on to the end tag,
                    // so the type has to be taken first.
                    message.type = xml.attributes().value("type").toString();
                    message.translation = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.push_back(message);
        }
    }
    // A parse error also makes atEnd true and ends the loop, so without this check the messages
    // read before the error would pass for the whole file.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Gives a set, so a translation may reorder or repeat markers: "%2 of %1" matches "%1 of %2",
// while dropping %2 does not.
QSet<QString> Markers(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression marker("%[1-9]");
    for (const QRegularExpressionMatch& match : marker.globalMatch(text)) found.insert(match.captured());
    return found;
}

QString TsFile(const QString& code) { return QStringLiteral(TAMRIX_TRANSLATION_SOURCES "/tamrix_%1.ts").arg(code); }

TEST(TranslationFilesTest, EveryShippedLanguageHasItsSourceAndCompiledFileAndNoOther) {
    QStringList expected;
    for (const QString& code : ShippedLanguages()) {
        expected << QFileInfo(TsFile(code)).fileName();
        // The size of a file that does not exist is 0, so this one check catches both a missing
        // and an empty file.
        EXPECT_TRUE(QFileInfo(QStringLiteral(TAMRIX_TRANSLATIONS "/tamrix_%1.qm").arg(code)).size() > 0)
            << code.toStdString();
    }
    QStringList present = QDir(TAMRIX_TRANSLATION_SOURCES).entryList({"*.ts"}, QDir::Files, QDir::Name);
    // Both lists are in name order, so the comparison catches a missing source file as well as a
    // stray one that belongs to no shipped language.
    expected.sort();
    EXPECT_EQ(present, expected);
}

TEST(TranslationFilesTest, EveryMessageIsFinishedAndKeepsItsMarkers) {
    for (const QString& code : ShippedLanguages()) {
        const std::vector<Message> messages = ReadMessages(TsFile(code));
        EXPECT_FALSE(messages.empty()) << code.toStdString();
        for (const Message& m : messages) {
            const std::string where = code.toStdString() + " " + m.context.toStdString() + ": \"" +
                                      m.source.toStdString() + "\" -> \"" + m.translation.toStdString() + "\"";
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
            EXPECT_EQ(Markers(m.translation), Markers(m.source)) << where;
        }
    }
}

}  // namespace
}  // namespace tamrix
