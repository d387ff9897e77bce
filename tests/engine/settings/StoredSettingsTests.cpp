/*
 * Exercises the settings store from single lines up to whole files. The format tests check key
 * escaping, checksums and number parsing. The file tests write chosen bytes, open them through
 * StoredSettings, and check the kept entries, the log, the copy set aside and the rewritten file.
 * The remaining tests cover a store without a usable file and one whose writes fail.
 * StoredSettings is static and works on the SettingsStore alive in the test, so each test that
 * opens settings declares one first.
 */
#include "TestFolder.h"

#include "engine/core/Log.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/SettingsFileFormat.h"
#include "engine/settings/StoredSettings.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <doctest/doctest.h>
#include <functional>
#include <map>
#include <random>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsFileFormat;
using engine::StoredSettings;

namespace {

// Directory order is unspecified, so callers either expect a single name or sort what they read.
std::vector<std::string> AsideCopies(const TestFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos) names.push_back(name);
    }
    return names;
}

int CountLevel(const LogCapture& capture, LogLevel level) {
    int count = 0;
    for (const auto& line : capture.Lines())
        if (line.first == level) ++count;
    return count;
}

// Keys that would break a naive line format.
const std::vector<std::string> kOddKeys = {
    "",
    "tab\tin key",
    "new\nline",
    "carriage\rreturn",
    "back\\slash",
    "ends with \\",
    "\\t literally",
    std::string("nul\0byte", 8),
    "\x01\x1f\x7f",
    "looks\t1\tdeadbeef",
    "Sch\xc3\xb6n \xe2\x9c\xbf",
    "#hash",
};

} // namespace

TEST_CASE("StoredSettings keeps values across a reopen, written through on every change") {
    engine::SettingsStore store; // what the StoredSettings calls reach, without a whole engine
    TestFolder folder;
    const std::string path = folder / "settings.txt";
    LogCapture log;
    StoredSettings::Open(path);

    std::map<std::string, int> expected = {
        {"ConsentSet", 1}, {"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0}};
    int n = 0;
    // Gives the odd keys distinct values, -1000 to -12000, so two keys confused with each other
    // would be noticed.
    for (const std::string& key : kOddKeys)
        expected[key] = ++n * -1000;
    for (const auto& [key, value] : expected)
        StoredSettings::SetInt(key, value);
    // Stored and then deleted, so the comparison with the file also proves that a deletion is
    // written through.
    StoredSettings::SetInt("gone", 5);
    StoredSettings::DeleteKey("gone");
    // Overwrites a 1 with 0; a stored zero must stay a real entry and not turn into an absent key.
    StoredSettings::SetInt("ConsentSet", 0);
    expected["ConsentSet"] = 0;

    // The file already holds everything, before any close.
    const engine::SettingsFileLoad onDisk = engine::SettingsFile::Load(path);
    CHECK(onDisk.damagedLines == 0);
    CHECK(onDisk.entries == expected);

    StoredSettings::Close();
    // Closing also drops the values from memory, so what is read after the next Open must come
    // from the file.
    CHECK_FALSE(StoredSettings::HasKey("ConsentSet"));
    StoredSettings::Open(path);
    std::vector<std::string> keys;
    for (const auto& entry : expected)
        keys.push_back(entry.first);
    // The expected keys come out of a std::map, so this also requires Keys() to return them in
    // sorted order.
    CHECK(StoredSettings::Keys() == keys);
    // 12345 is not among the expected values, so a missing key cannot pass by way of the default.
    for (const auto& [key, value] : expected)
        CHECK(StoredSettings::GetInt(key, 12345) == value);
    CHECK_FALSE(StoredSettings::HasKey("gone"));
    CHECK(StoredSettings::GetInt("gone", 77) == 77);
    CHECK(CountLevel(log, LogLevel::Warning) + CountLevel(log, LogLevel::Error) == 0);

    // A store emptied on purpose must reopen without a copy aside, unlike the zero-byte file in
    // the damage cases, which is reported.
    StoredSettings::DeleteAll();
    StoredSettings::Close();
    StoredSettings::Open(path);
    CHECK(StoredSettings::Keys().empty());
    CHECK(AsideCopies(folder).empty());
    StoredSettings::Close();
}

TEST_CASE("Settings keys escape to one field and back") {
    for (const std::string& key : kOddKeys) {
        CAPTURE(key);
        const std::string escaped = SettingsFileFormat::EscapeKey(key);
        // Tab and newline separate fields and lines, so neither may appear raw in an escaped key.
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative and
        // fail the comparison.
        for (char c : escaped)
            CHECK((static_cast<unsigned char>(c) >= 0x20 && c != 0x7f));
        std::string back;
        REQUIRE(SettingsFileFormat::UnescapeKey(escaped, back));
        CHECK(back == key);
        std::string parsedKey;
        int value = 0;
        REQUIRE(SettingsFileFormat::ParseLine(SettingsFileFormat::FormatLine(key, -42), parsedKey, value));
        CHECK(parsedKey == key);
        CHECK(value == -42);
    }
    // In order: an unknown escape, a backslash with nothing after it, one hex digit where two are
    // needed, two characters that are not hex, and a raw control character.
    for (const char* bad : {"\\q", "ends\\", "\\x4", "\\xzz", "raw\ttab"}) {
        CAPTURE(bad);
        std::string out;
        CHECK_FALSE(SettingsFileFormat::UnescapeKey(bad, out));
    }
}

TEST_CASE("Settings lines with a right checksum but a bad value are refused") {
    engine::SettingsStore store; // what the StoredSettings calls reach, without a whole engine
    // Appends the correct checksum to any body, so a refusal below must come from the body itself.
    auto lineWith = [](const std::string& body) {
        // Eight hex digits and the terminating NUL.
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08x", SettingsFileFormat::Crc32(body));
        return body + "\t" + crc;
    };
    // Standard CRC-32 check value, so other tools can verify the file.
    CHECK(SettingsFileFormat::Crc32("123456789") == 0xCBF43926u);
    // The two long numbers lie one step outside the int range: INT_MAX + 1 and INT_MIN - 1. The
    // others have an empty value, a sign, space, fraction or hex form that is not accepted, or the
    // wrong number of fields.
    for (const char* body : {"k\t", "k\t+1", "k\t 1", "k\t1.5", "k\t2147483648", "k\t-2147483649", "k\t-",
                             "k", "k\t1\t2", "k\t0x10"}) {
        CAPTURE(body);
        std::string key;
        int value = 0;
        CHECK_FALSE(SettingsFileFormat::ParseLine(lineWith(body), key, value));
    }
}

namespace {

// One-letter keys let a test name a set of entries as a string: "acde" means that b was lost.
const std::map<std::string, int> kGood = {{"a", 1}, {"b", 22}, {"c", -333}, {"d", 4444}, {"e", 55555}};

// Opens `bytes` as the settings file and checks what was kept, what the one warning says (none
// when `warning` is empty), the copy aside and the clean file written in its place.
void CheckOpen(TestFolder& folder, const std::string& bytes, const std::string& kept,
               const std::string& warning) {
    const std::string path = folder / "settings.txt";
    // Starts from an empty folder, so copies left by the previous case cannot be counted in this
    // one.
    std::filesystem::remove_all(folder.path);
    std::filesystem::create_directory(folder.path);
    TestFolder::Write(path, bytes);

    LogCapture log;
    StoredSettings::Open(path);
    // Joining the sorted keys gives the same shorthand as `kept`.
    std::string keys;
    for (const std::string& key : StoredSettings::Keys())
        keys += key;
    CHECK(keys == kept);
    for (char key : kept)
        CHECK(StoredSettings::GetInt(std::string(1, key), -1) == kGood.at(std::string(1, key)));
    CHECK(CountLevel(log, LogLevel::Error) == 0);

    const std::vector<std::string> copies = AsideCopies(folder);
    if (warning.empty()) {
        CHECK(CountLevel(log, LogLevel::Warning) == 0);
        CHECK(copies.empty());
        // A file read without complaint must not be rewritten, not even to normalise its line ends
        // or add a header.
        CHECK(TestFolder::Read(path) == bytes);
    } else {
        CHECK(CountLevel(log, LogLevel::Warning) == 1);
        CHECK(log.Contains(LogLevel::Warning, path));
        CHECK(log.Contains(LogLevel::Warning, warning));
        // The count comes from the number of letters in `kept`, so "acde" expects "4 entries
        // kept".
        CHECK(log.Contains(LogLevel::Warning, std::to_string(kept.size()) + " entries kept"));
        REQUIRE(copies.size() == 1);
        CHECK(log.Contains(LogLevel::Warning, copies[0]));
        // The copy must hold the original bytes, damage included, since the file itself has been
        // replaced by then.
        CHECK(TestFolder::Read(folder / copies[0]) == bytes);
        // The rewritten file is clean: nothing to report on the next start.
        std::map<std::string, int> keptEntries;
        for (char key : kept)
            keptEntries[std::string(1, key)] = kGood.at(std::string(1, key));
        CHECK(TestFolder::Read(path) == SettingsFileFormat::Serialize(keptEntries));
    }
    StoredSettings::Close();
}

} // namespace

TEST_CASE("A damaged settings file loses only the damaged lines") {
    engine::SettingsStore store; // what the StoredSettings calls reach, without a whole engine
    TestFolder folder;
    const std::string clean = SettingsFileFormat::Serialize(kGood);
    // Where entry line `index` starts; the header is the line before entry 0.
    const auto lineStart = [&](int index) {
        // Steps past the header line, then past one newline for each entry before the wanted one.
        size_t at = clean.find('\n') + 1;
        for (int i = 0; i < index; ++i)
            at = clean.find('\n', at) + 1;
        return at;
    };
    // Changes one byte and leaves the checksum as it was. flip(1, 2, '3') turns the line for b
    // from 22 into 32, and flip(2, 0, 'b') renames c to b; both must be caught because the
    // checksum covers key and value.
    const auto flip = [&](int line, size_t column, char to) {
        std::string s = clean;
        s[lineStart(line) + column] = to;
        return s;
    };
    const auto insert = [&](int beforeLine, const std::string& junk) {
        std::string s = clean;
        s.insert(lineStart(beforeLine), junk);
        return s;
    };
    // Junk without a single newline, so the whole block counts as one lost line. The fixed seed
    // gives the same bytes on every run.
    std::string noNewlines(4096, ' ');
    std::mt19937 random(7);
    for (char& c : noNewlines) {
        c = static_cast<char>(random() & 0xFF);
        if (c == '\n') c = 'n';
    }
    const auto changeLastDigit = [&](int line) {
        std::string s = clean;
        // The character just before the newline is the last digit of the line's checksum.
        char& digit = s[clean.find('\n', lineStart(line)) - 1];
        digit = digit == '0' ? '1' : '0';
        return s;
    };
    // Both literals contain NUL bytes, so they are later passed with sizeof - 1, which drops just
    // the terminator. Each makes two lines: the tail of kJunkTail counts even without a newline.
    static const char kJunkTail[] = "not a setting\n\x00\x01\x02";
    static const char kBinary[] = "\xff\xfe\x00\x00garbage\x7f\n\x1b[31m\tred\t\n";
    std::string crlf;
    for (char c : clean)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Damages the header alone; the entries have checksums of their own and must all survive.
    std::string headerFlipped = clean;
    headerFlipped[3] = 'X';

    struct Case {
        const char* name;
        std::string bytes;
        std::string kept;
        std::string warning; // empty: read without a word
    };
    // Cutting 5 bytes removes the last newline and four checksum digits, so e is lost, while
    // cutting just the newline loses nothing and is not reported. Each blank line counts as a lost
    // line. The extra entry repeats e, so five keys remain, but six entry lines against a declared
    // five still raise a warning.
    const std::vector<Case> cases = {
        {"flipped byte in a value", flip(1, 2, '3'), "acde", "1 unreadable line(s) lost"},
        {"flipped byte in a key, making it another key", flip(2, 0, 'b'), "abde",
         "1 unreadable line(s) lost"},
        {"changed checksum digit", changeLastDigit(3), "abce", "1 unreadable line(s) lost"},
        {"truncated last line", clean.substr(0, clean.size() - 5), "abcd", "1 unreadable line(s) lost"},
        {"only the last newline missing", clean.substr(0, clean.size() - 1), "abcde", ""},
        {"junk appended", clean + std::string(kJunkTail, sizeof kJunkTail - 1), "abcde",
         "2 unreadable line(s) lost"},
        {"binary garbage in the middle", insert(2, std::string(kBinary, sizeof kBinary - 1)), "abcde",
         "2 unreadable line(s) lost"},
        {"blank lines", insert(1, "\n\n"), "abcde", "2 unreadable line(s) lost"},
        {"a huge line", insert(1, std::string(1 << 20, 'x') + "\n"), "abcde", "1 unreadable line(s) lost"},
        {"larger than the read limit", clean + std::string(engine::SettingsFile::kMaxFileBytes, 'x'), "abcde",
         "1 unreadable line(s) lost"},
        {"nothing but binary junk", noNewlines, "", "1 unreadable line(s) lost"},
        {"Windows line ends", crlf, "abcde", ""},
        {"a damaged header", headerFlipped, "abcde", "1 unreadable line(s) lost"},
        {"an entry more than the header says", clean + SettingsFileFormat::FormatLine("e", 55555) + "\n",
         "abcde", "1 entry line(s) more than it declares"},
        {"empty file", "", "", "it is empty"},
        {"a file from before the header, whole", clean.substr(lineStart(0)), "abcde", ""},
    };
    for (const Case& test : cases) {
        CAPTURE(test.name);
        CheckOpen(folder, test.bytes, test.kept, test.warning);
    }
}

TEST_CASE("A settings file the game wrote, cut at any line end, is warned about and copied aside") {
    engine::SettingsStore store; // what the StoredSettings calls reach, without a whole engine
    TestFolder folder;
    const std::string path = folder / "settings.txt";
    StoredSettings::Open(path);
    for (const auto& [key, value] : kGood)
        StoredSettings::SetInt(key, value);
    StoredSettings::Close();
    const std::string written = TestFolder::Read(path);
    // Cut to nothing, and after every line but the last.
    std::vector<size_t> cuts = {0};
    // Five entries and a header give six newlines. The condition leaves out the last one, which
    // would be the whole file, so five cuts join the cut at 0.
    for (size_t at = written.find('\n'); at + 1 < written.size(); at = written.find('\n', at + 1))
        cuts.push_back(at + 1);
    REQUIRE(cuts.size() == 6);
    for (size_t cut : cuts) {
        CAPTURE(cut);
        const std::string bytes = written.substr(0, cut);
        TestFolder::Write(path, bytes);
        LogCapture log;
        StoredSettings::Open(path);
        CHECK(CountLevel(log, LogLevel::Warning) == 1);
        // After such a cut the remaining lines are intact with valid checksums, so the count
        // declared in the header is what reveals the loss.
        CHECK(log.Contains(LogLevel::Warning, cut == 0 ? "it is empty" : "of its 5 entry line(s)"));
        const std::vector<std::string> copies = AsideCopies(folder);
        REQUIRE(copies.size() == 1);
        CHECK(TestFolder::Read(folder / copies[0]) == bytes);
        // What was before the cut is kept.
        for (const std::string& key : StoredSettings::Keys())
            CHECK(StoredSettings::GetInt(key) == kGood.at(key));
        StoredSettings::Close();
        // Removed so the next cut again finds exactly one copy.
        std::filesystem::remove(folder / copies[0]);
    }
}

TEST_CASE("A settings file from before the entry count is read as it is; the next change writes it") {
    engine::SettingsStore store; // what the StoredSettings calls reach, without a whole engine
    TestFolder folder;
    // Drops the header and its newline, leaving the five entry lines on their own.
    const std::string old =
        SettingsFileFormat::Serialize(kGood).substr(SettingsFileFormat::FormatHeader(5).size() + 1);
    CheckOpen(folder, old, "abcde", "");
    StoredSettings::Open(folder / "settings.txt");
    StoredSettings::SetInt("f", 6);
    // rfind with position 0 tests for a prefix: the file now starts with a header that declares
    // six entries.
    CHECK(TestFolder::Read(folder / "settings.txt").rfind(SettingsFileFormat::FormatHeader(6) + "\n", 0) ==
          0);
    StoredSettings::Close();
}

TEST_CASE("Each damaged start keeps its own copy of the file") {
    engine::SettingsStore store; // what the StoredSettings calls reach, without a whole engine
    TestFolder folder;
    const std::string path = folder / "settings.txt";
    LogCapture log;
    std::vector<std::string> damaged = {"first\n", "second\n", "third\n"};
    // The file is overwritten with new damage before each start, so a copy that replaced an
    // earlier one would leave fewer than three contents.
    for (const std::string& bytes : damaged) {
        TestFolder::Write(path, bytes);
        StoredSettings::Open(path);
        StoredSettings::Close();
    }
    // All three starts fall in the same second, so the names must still differ.
    std::vector<std::string> contents;
    for (const std::string& copy : AsideCopies(folder))
        contents.push_back(TestFolder::Read(folder / copy));
    // Both sides are sorted because the order in which copies are listed is not defined.
    std::sort(contents.begin(), contents.end());
    std::sort(damaged.begin(), damaged.end());
    CHECK(contents == damaged);
    CHECK(log.Count("unreadable line(s) lost") == 3);
}

TEST_CASE("Without a file the settings live in memory") {
    engine::SettingsStore store; // what the StoredSettings calls reach, without a whole engine
    TestFolder folder;
    LogCapture log;

    // doctest runs the test case again from the top for each subcase, so each begins with a new
    // store, folder and log.
    SUBCASE("never opened") {
        StoredSettings::Close();
        CHECK(StoredSettings::FilePath().empty());
        CHECK(StoredSettings::GetInt("Analytics") == 0);
        // The default is returned just while the key is absent; reading it does not store it.
        CHECK(StoredSettings::GetInt("Analytics", 9) == 9);
        StoredSettings::SetInt("Analytics", 1);
        StoredSettings::SetInt("ConsentSet", 0);
        CHECK(StoredSettings::GetInt("Analytics", 9) == 1);
        CHECK(StoredSettings::HasKey("ConsentSet"));
        StoredSettings::DeleteKey("ConsentSet");
        CHECK_FALSE(StoredSettings::HasKey("ConsentSet"));
        StoredSettings::DeleteAll();
        CHECK(StoredSettings::Keys().empty());
        CHECK(log.Lines().empty());
    }
    SUBCASE("missing file: defaults, and the first change creates it") {
        const std::string path = folder / "settings.txt";
        StoredSettings::Open(path);
        CHECK(StoredSettings::Keys().empty());
        CHECK(CountLevel(log, LogLevel::Warning) + CountLevel(log, LogLevel::Error) == 0);
        StoredSettings::SetInt("Analytics", 1);
        CHECK(engine::SettingsFile::Load(path).entries.at("Analytics") == 1);
    }
    // A path that cannot be used as a file is an error, and the store then forgets the path and
    // works from memory. The folder and its contents must stay as they were.
    SUBCASE("a folder where the file should be") {
        const std::string path = folder / "settings.txt";
        std::filesystem::create_directory(path);
        TestFolder::Write(path + "/keep", "x");
        StoredSettings::Open(path);
        CHECK(log.Contains(LogLevel::Error, path));
        CHECK(StoredSettings::FilePath().empty());
        StoredSettings::SetInt("ConsentSet", 1);
        CHECK(StoredSettings::GetInt("ConsentSet") == 1);
        CHECK(TestFolder::Read(path + "/keep") == "x");
        CHECK(AsideCopies(folder).empty());
    }
    StoredSettings::Close();
}

TEST_CASE("A failing write keeps the value, logs once, and recovers") {
    engine::SettingsStore store; // what the StoredSettings calls reach, without a whole engine
    TestFolder folder;
    // A data folder that is not there yet fails every write, even for root.
    const std::string dataFolder = folder / "data";
    const std::string path = dataFolder + "/settings.txt";
    LogCapture log;
    // The missing file is no error in itself; the single error counted below belongs to the saves.
    StoredSettings::Open(path);
    StoredSettings::SetInt("a", 1);
    StoredSettings::SetInt("b", 2);
    // The third failing save in a row. The value must change in memory while the log still holds
    // one error.
    StoredSettings::SetInt("a", 3);
    CHECK(StoredSettings::GetInt("a") == 3);
    CHECK(StoredSettings::GetInt("b") == 2);
    CHECK(CountLevel(log, LogLevel::Error) == 1);
    CHECK(log.Contains(LogLevel::Error, path));

    std::filesystem::create_directory(dataFolder);
    // Even an unchanged value retries while the last write failed.
    StoredSettings::SetInt("a", 3);
    CHECK(log.Contains(LogLevel::Message, "written again"));
    // The retry writes the whole store, so b reaches the disk too, although a alone was set again.
    const std::map<std::string, int> expected = {{"a", 3}, {"b", 2}};
    CHECK(engine::SettingsFile::Load(path).entries == expected);
    CHECK(CountLevel(log, LogLevel::Error) == 1);
    StoredSettings::Close();
}
