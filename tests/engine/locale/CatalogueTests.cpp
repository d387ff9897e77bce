/*
 * Feeds small PO texts to the catalogue parser and checks both what can be looked up afterwards
 * and what was logged. Good input must give its translations with an empty log. A broken entry
 * costs only itself and one warning with file and line, while a doubtful header, a duplicate or a
 * missing plural form is reported and the rest stays usable. The log capture is set up before
 * parsing, since the messages are written during it.
 */
#include <doctest/doctest.h>

#include "engine/core/Log.h"
#include "engine/locale/Catalogue.h"

using engine::Catalogue;

TEST_CASE("a catalogue reads what translators' tools write") {
    // Starts with a byte order mark and CRLF line ends, then changes to plain LF, so both kinds
    // have to be read in one text.
    const char* po = "\xEF\xBB\xBF# a comment\r\n"
                     "msgid \"\"\r\n"
                     "msgstr \"\"\r\n"
                     "\"Language: ru\\n\"\r\n"
                     "\"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
                     "(n%100<10 || n%100>=20) ? 1 : 2);\\n\"\r\n"
                     "\r\n"
                     "#. where it shows\n"
                     "#: game/menus/Builder.cpp:12\n"
                     "msgid \"\"\n"
                     "\"Two\\n\"\n"
                     "\"lines \\\"quoted\\\"\\tand\\\\slash\"\n"
                     "msgstr \"Две\\nстроки\"\n"
                     "msgctxt \"button\"\n" // no blank line between entries
                     "msgid \"Play\"\n"
                     "msgstr \"Играть\"\n"
                     "\n"
                     "msgid \"Play\"\n"
                     "msgstr \"Игра\"\n"
                     "\n"
                     "#, fuzzy\n"
                     "msgid \"Guess\"\n"
                     "msgstr \"Угадай\"\n"
                     "\n"
                     "msgid \"Empty\"\n"
                     "msgstr \"\"\n"
                     "\n"
                     "msgid \"%d photo\"\n"
                     "msgid_plural \"%d photos\"\n"
                     "msgstr[0] \"%d фото\"\n"
                     "msgstr[1] \"%d фотографии\"\n"
                     "msgstr[2] \"%d фотографий\"\n"
                     "\n"
                     "#~ msgid \"Gone\"\n"
                     "#~ msgstr \"Было\"\n";
    engine::LogCapture log;
    const Catalogue c = Catalogue::Parse(po, "ru.po");
    // Fuzzy, untranslated and #~ entries are ordinary in such files, so they must not cause
    // warnings.
    CHECK(log.Lines().empty());
    CHECK(c.Header("Language") == "ru");
    CHECK(c.PluralCount() == 3);
    REQUIRE(c.Find("Two\nlines \"quoted\"\tand\\slash"));
    CHECK(*c.Find("Two\nlines \"quoted\"\tand\\slash") == "Две\nстроки");
    // The same msgid with and without a context makes two entries, not a duplicate.
    CHECK(*c.Find("Play") == "Игра");
    CHECK(*c.Find("Play", "button") == "Играть");
    CHECK(c.Find("Guess") == nullptr); // fuzzy: not trusted
    CHECK(c.Find("Empty") == nullptr); // not translated yet
    CHECK(c.Find("Gone") == nullptr);
    // The header's rule picks the form. 1 ends in 1 and is not 11, so form 0; 3 ends in 2 to 4, so
    // form 1; 11 is shut out of form 0 by n%100!=11 and fails the second test too, so form 2.
    CHECK(*c.FindPlural("%d photo", 1) == "%d фото");
    CHECK(*c.FindPlural("%d photo", 3) == "%d фотографии");
    CHECK(*c.FindPlural("%d photo", 11) == "%d фотографий");
    CHECK(c.Find("%d photo") == nullptr); // a text with a count is asked for with the count
    // The text has eight msgids; without the header and the #~ one, six remain. Fuzzy and empty
    // entries are thus listed, although Find gives null for them.
    CHECK(c.Entries().size() == 6);
}

TEST_CASE("a bad entry is skipped with its line, and the entries around it are kept") {
    struct Case {
        const char* bad; // from line 4
        const char* where;
        const char* why;
    };
    const Case cases[] = {
        {"msgid \"Bad\"\nmsgstr \"no end\n", "fr.po:5: ", "no closing quote"},
        {"msgid \"Bad\"\nmsgstr \"x\" y\n", "fr.po:5: ", "after the closing quote"},
        {"msgid \"Bad\"\nmsgstr \"\\q\"\n", "fr.po:5: ", "unknown escape"},
        {"msgid \"Bad\"\n", "fr.po:4: ", "without msgstr"},
        {"msgid \"Bad\"\nmsgstr[0] \"x\"\n", "fr.po:5: ", "without msgid_plural"},
        {"msgid \"Bad\"\nmsgid_plural \"Bads\"\nmsgstr \"x\"\n", "fr.po:6: ", "needs msgstr[0]"},
        {"msgid \"Bad\"\nmsgid_plural \"Bads\"\nmsgstr[1] \"x\"\n", "fr.po:6: ", "out of order"},
        {"msgid \"Bad\"\nmsgstr\n", "fr.po:5: ", "without its string"},
        {"msgid \"Bad\"\nmsgsrt \"x\"\n", "fr.po:5: ", "out of place"},
        {"msgid \"Bad\"\nmsgstr \"x\"\n\"stray\n", "fr.po:6: ", "no closing quote"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.bad);
        engine::LogCapture log;
        const std::string text = std::string("msgid \"Before\"\nmsgstr \"Avant\"\n\n") + c.bad +
                                 "\nmsgid \"After\"\nmsgstr \"Après\"\n";
        const Catalogue cat = Catalogue::Parse(text, "fr.po");
        CHECK(cat.Find("Bad") == nullptr);
        CHECK(*cat.Find("Before") == "Avant");
        REQUIRE(cat.Find("After"));
        CHECK(*cat.Find("After") == "Après");
        // Exactly one warning: the remains of a bad entry are not reported a second time.
        REQUIRE(log.Lines().size() == 1);
        CHECK(log.Lines()[0].first == engine::LogLevel::Warning);
        CHECK(log.Contains(c.where));
        CHECK(log.Contains(c.why));
    }
}

TEST_CASE("a catalogue's doubtful header and duplicates are told, not fatal") {
    engine::LogCapture log;
    // The plural expression breaks off after "n >", but nplurals=2 is still used to judge the cat
    // entry, which brings one form.
    Catalogue c = Catalogue::Parse("msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=n >;\\n\"\n\n"
                                   "msgid \"A\"\nmsgstr \"1\"\n\nmsgid \"A\"\nmsgstr \"2\"\n\n"
                                   "msgid \"%d cat\"\nmsgid_plural \"%d cats\"\nmsgstr[0] \"%d Katze\"\n",
                                   "de.po");
    CHECK(log.Contains("Plural-Forms"));
    CHECK(log.Contains("de.po:7: \"A\" is in the catalogue twice"));
    CHECK(log.Contains("has 1 plural forms where the language has 2"));
    CHECK(*c.Find("A") == "1");
    CHECK(*c.FindPlural("%d cat", 1) == "%d Katze");
    // Without a usable rule, 1 still takes the first form and 2 the second. That one is absent,
    // and null is returned rather than the first form.
    CHECK(c.FindPlural("%d cat", 2) == nullptr); // the missing form

    Catalogue missing;
    // A file that cannot be read is an error, not a warning; Load returns false and the catalogue
    // passed in stays empty.
    CHECK_FALSE(Catalogue::Load("/nonexistent/xx.po", missing));
    CHECK(log.Contains(engine::LogLevel::Error, "/nonexistent/xx.po"));
    CHECK(missing.Entries().empty());
}
