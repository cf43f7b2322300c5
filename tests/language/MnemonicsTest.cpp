// Access keys in texts, and in every translation: a text with an access key in English keeps
// exactly one in each shipped language's compiled translation.
#include "tests/language/Mnemonics.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include <vector>

#include "language/ShippedLanguages.h"

namespace tamrix::test {
namespace {

// The three values that together look up one translation.
struct Message {
    QString context;
    QString source;
    QString comment;  // tells apart two messages of the same source text
};

// The messages of a Qt Linguist file: what the program asks its translation for.
std::vector<Message> Messages(const QString& path) {
    // An unreadable file gives an empty list, which the caller treats as a failure.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    // The context's name is read before its messages, so the latest name is kept and copied into
    // each message that follows. Source and comment then fill in the message added last.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") context = xml.readElementText();
        if (xml.name() == u"message") messages.push_back({context, {}, {}});
        // Elements ahead of the first message have nothing to fill in, and back() on an empty
        // vector is undefined.
        if (messages.empty()) continue;
        if (xml.name() == u"source") messages.back().source = xml.readElementText();
        if (xml.name() == u"comment") messages.back().comment = xml.readElementText();
    }
    // A parse error discards what was read so far, so a broken file cannot pass with only part of
    // its messages checked.
    return xml.hasError() ? std::vector<Message>{} : messages;
}

// In "&&&Save" the first two characters make a plain ampersand and the third marks S. A key of 0
// stands for the null QChar that MnemonicOf returns when it finds none.
TEST(MnemonicsTest, AccessKeysOfAText) {
    const struct {
        const char* text;
        int count;
        char key;
    } cases[] = {
        {"&Language:", 1, 'L'}, {"C&lear Key", 1, 'L'}, {"Tom && Jerry", 0, 0}, {"&&&Save", 1, 'S'},
        {"&A and &b", 2, 'A'},  {"Fish & Chips", 0, 0},  {"ends with &", 0, 0},   {"g&host", 1, 'H'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MnemonicCount(c.text), c.count) << c.text;
        EXPECT_EQ(MnemonicOf(c.text), QChar::fromLatin1(c.key)) << c.text;
    }
    // Lower-case keys come back in upper case, beyond Latin letters too.
    EXPECT_EQ(MnemonicOf(QString::fromUtf8("语言(&l)")), QChar('L'));
    EXPECT_EQ(MnemonicOf(QString::fromUtf8("&язык")), QString::fromUtf8("Я").front());
}

TEST(MnemonicsTest, ATranslatedTextKeepsExactlyOneAccessKeyWhereEnglishHasOne) {
    for (const QString& code : ShippedLanguages()) {
        const std::string language = code.toStdString();
        QTranslator translation;
        ASSERT_TRUE(translation.load("tamrix_" + code, TAMRIX_TRANSLATIONS)) << language;
        // The Linguist source supplies the questions, and the compiled translation loaded above
        // gives the answers.
        const std::vector<Message> messages = Messages(TAMRIX_TRANSLATION_SOURCES "/tamrix_" + code + ".ts");
        ASSERT_FALSE(messages.empty()) << language << ": no messages read";
        int withKeys = 0;
        for (const Message& message : messages) {
            // Texts with no key or with several in English set no rule for their translation.
            if (MnemonicCount(message.source) != 1) continue;
            ++withKeys;
            // A message without a comment is looked up with a null pointer. The temporary UTF-8
            // arrays live until the call has returned.
            const QString text = translation.translate(message.context.toUtf8().constData(), message.source.toUtf8().constData(),
                                                       message.comment.isEmpty() ? nullptr : message.comment.toUtf8().constData());
            // An untranslated text shows in English, with its key.
            if (text.isEmpty()) continue;
            EXPECT_EQ(MnemonicCount(text), 1) << language << ", " << message.context.toStdString() << ": '"
                                              << message.source.toStdString() << "' is '" << text.toStdString() << "'";
        }
        // Fails if no message was counted, since the loop would then have checked nothing.
        EXPECT_GT(withKeys, 0) << language << ": no English text with an access key";
    }
}

}  // namespace
}  // namespace tamrix::test
