/*
 * Spells whole numbers from 0 to 999 in eight languages. NumberWords checks the range, reduces the
 * language tag to its language and hands the number to one function per language. Those functions
 * rely on that check, since they index their word tables without one of their own. Most split off
 * the hundreds and call themselves for the remainder, so the rules below 100 are written once;
 * Turkish joins up to three pieces instead. The tables are constant and no state is kept between
 * calls.
 */
#include "engine/locale/NumberWords.h"

#include "engine/locale/LocaleMatch.h"

namespace engine {
namespace {

using Words = const char* const[];

// Numbers below 20 have their own words; above that a ten and a unit are joined by a hyphen. 346
// gives "three hundred", then " and " with English(46), so "three hundred and forty-six".
std::string English(int n) {
    static Words units = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                          "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                          "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    // The first two places are fillers that keep n / 10 usable as the index; numbers below 20
    // return before they could be read.
    static Words tens = {"",      "",      "twenty",  "thirty", "forty",
                         "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n >= 100) {
        std::string w = units[n / 100] + std::string(" hundred");
        return n % 100 ? w + " and " + English(n % 100) : w;
    }
    if (n < 20) return units[n];
    // One branch has to be a std::string, because two const char* cannot be joined with +.
    return n % 10 ? std::string(tens[n / 10]) + "-" + units[n % 10] : tens[n / 10];
}

// Words up to 29 are single and come from `units`; from 31 on, ten and unit are joined by "y", as
// in 46, "cuarenta y seis".
std::string Spanish(int n) {
    static Words units = {"cero",        "uno",        "dos",         "tres",       "cuatro",
                          "cinco",       "seis",       "siete",       "ocho",       "nueve",
                          "diez",        "once",       "doce",        "trece",      "catorce",
                          "quince",      "dieciséis",  "diecisiete",  "dieciocho",  "diecinueve",
                          "veinte",      "veintiuno",  "veintidós",   "veintitrés", "veinticuatro",
                          "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
    static Words tens = {"",          "",        "",        "treinta", "cuarenta",
                         "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
    static Words hundreds = {"",           "ciento",      "doscientos",  "trescientos", "cuatrocientos",
                             "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};
    // Exactly 100 is "cien", while the table's "ciento" serves 101 to 199: 101 is "ciento uno".
    // The test must come before the general hundreds.
    if (n == 100) return "cien";
    if (n >= 100)
        return n % 100 ? std::string(hundreds[n / 100]) + " " + Spanish(n % 100) : hundreds[n / 100];
    if (n < 30) return units[n];
    return n % 10 ? std::string(tens[n / 10]) + " y " + units[n % 10] : tens[n / 10];
}

// Tens run regularly only up to 69. The seventies count on from sixty and the nineties from
// eighty, so both reuse the words for 10 to 19: 75 is "soixante-" with French(15),
// "soixante-quinze", and 95 is "quatre-vingt-" with French(15), "quatre-vingt-quinze".
std::string French(int n) {
    static Words units = {"zéro",     "un",     "deux",  "trois",    "quatre",   "cinq",    "six",
                          "sept",     "huit",   "neuf",  "dix",      "onze",     "douze",   "treize",
                          "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
    // The table stops at sixty, so it may be indexed only after the n < 70 test.
    static Words tens = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};
    if (n >= 100) {
        const int h = n / 100, rest = n % 100;
        std::string w = h == 1 ? "cent" : std::string(units[h]) + " cent";
        if (!rest) return h == 1 ? w : w + "s"; // "deux cents", but "deux cent trois"
        return w + " " + French(rest);
    }
    if (n < 20) return units[n];
    if (n < 70) {
        const std::string t = tens[n / 10];
        if (n % 10 == 0) return t;
        // 21, 31, 41, 51 and 61 take " et un"; other units take a hyphen, as in "vingt-deux".
        return n % 10 == 1 ? t + " et un" : t + "-" + units[n % 10];
    }
    // 71 follows the "et" pattern too, but 81 and 91 do not: they come out as "quatre-vingt-un"
    // and "quatre-vingt-onze".
    if (n < 80) return n == 71 ? "soixante et onze" : "soixante-" + French(n - 60);
    // Eighty has its "s" only when nothing follows, so it needs a case apart from 81 to 99. 280
    // reaches this line through the remainder and gives "deux cent quatre-vingts".
    if (n == 80) return "quatre-vingts";
    return "quatre-vingt-" + French(n - 80);
}

// Everything is written as one word. 121 becomes "ein" + "hundert" + German(21),
// "einhunderteinundzwanzig", while 101 ends in the full "eins" from the table: "einhunderteins".
std::string German(int n) {
    static Words units = {"null",     "eins",     "zwei",     "drei",     "vier",     "fünf",    "sechs",
                          "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
                          "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    static Words tens = {"",        "",        "zwanzig", "dreißig", "vierzig",
                         "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
    if (n >= 100) {
        const int h = n / 100;
        const std::string w = (h == 1 ? std::string("ein") : std::string(units[h])) + "hundert";
        return n % 100 ? w + German(n % 100) : w;
    }
    if (n < 20) return units[n];
    // Whole tens must leave here; the line below would put "nullund" in front of them.
    if (n % 10 == 0) return tens[n / 10];
    // The unit comes first, and "eins" is "ein" inside a word: einundzwanzig.
    return (n % 10 == 1 ? std::string("ein") : std::string(units[n % 10])) + "und" + tens[n / 10];
}

// Builds one word and drops a vowel where two would meet. The pop_back calls remove one byte,
// which is a whole letter because the stems they shorten end in a plain "a", "i" or "o"; a stem
// ending in an accented letter would need more care.
std::string Italian(int n) {
    static Words units = {"zero",     "uno",    "due",         "tre",      "quattro",
                          "cinque",   "sei",    "sette",       "otto",     "nove",
                          "dieci",    "undici", "dodici",      "tredici",  "quattordici",
                          "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
    static Words tens = {"",          "",         "venti",    "trenta",  "quaranta",
                         "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};
    if (n >= 100) {
        const int h = n / 100;
        std::string w = h == 1 ? "cento" : std::string(units[h]) + "cento";
        const std::string rest = n % 100 ? Italian(n % 100) : "";
        // Of the remainders, only 8 and 80 to 89 start with "ott". 108 turns "cento" into "cent"
        // and adds "otto"; 101 keeps its vowel, "centouno".
        if (rest.compare(0, 3, "ott") == 0) w.pop_back(); // centotto, trecentottanta
        return w + rest;
    }
    if (n < 20) return units[n];
    std::string t = tens[n / 10];
    const int u = n % 10;
    if (u == 0) return t;
    if (u == 1 || u == 8) t.pop_back(); // ventuno, ventotto
    // At the end of a compound three carries an accent: 23 is "ventitré", while 3 alone stays
    // "tre" from the table.
    return t + (u == 3 ? "tré" : units[u]);
}

// " e " joins hundreds, tens and units alike: 346 is "trezentos e quarenta e seis".
std::string Portuguese(int n) {
    static Words units = {"zero",    "um",     "dois",      "três",      "quatro",  "cinco",   "seis",
                          "sete",    "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
                          "catorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
    static Words tens = {"",          "",         "vinte",   "trinta",  "quarenta",
                         "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
    static Words hundreds = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                             "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
    // As with Spanish, the bare hundred has its own word: 100 is "cem", but 101 is "cento e um".
    if (n == 100) return "cem";
    if (n >= 100)
        return n % 100 ? std::string(hundreds[n / 100]) + " e " + Portuguese(n % 100) : hundreds[n / 100];
    if (n < 20) return units[n];
    return n % 10 ? std::string(tens[n / 10]) + " e " + units[n % 10] : tens[n / 10];
}

// Hundreds, tens and units are set side by side with spaces, and 100 needs no special case: 346 is
// "триста сорок шесть". One and two are in the masculine form, "один" and "два".
std::string Russian(int n) {
    static Words units = {"ноль",       "один",        "два",        "три",          "четыре",
                          "пять",       "шесть",       "семь",       "восемь",       "девять",
                          "десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
                          "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
    static Words tens = {"",          "",           "двадцать",  "тридцать",    "сорок",
                         "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"};
    static Words hundreds = {"",        "сто",      "двести",  "триста",    "четыреста",
                             "пятьсот", "шестьсот", "семьсот", "восемьсот", "девятьсот"};
    if (n >= 100)
        return n % 100 ? std::string(hundreds[n / 100]) + " " + Russian(n % 100) : hundreds[n / 100];
    if (n < 20) return units[n];
    return n % 10 ? std::string(tens[n / 10]) + " " + units[n % 10] : tens[n / 10];
}

// Needs no words for 11 to 19, since they are regular: 11 is "on bir". Each non-zero digit adds
// its own piece, so 305 skips the tens and gives "üç yüz beş".
std::string Turkish(int n) {
    static Words units = {"sıfır", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
    static Words tens = {"", "on", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"};
    std::string w;
    // Puts a space only between pieces, so no caller has to know whether it adds the first one.
    auto add = [&](const std::string& part) { w += (w.empty() ? "" : " ") + part; };
    if (n >= 100) add(n / 100 == 1 ? "yüz" : std::string(units[n / 100]) + " yüz"); // "yüz", not "bir yüz"
    if (n % 100 >= 10) add(tens[n % 100 / 10]);
    // Zero is spoken only when it is the whole number; without the n == 0 test 0 would give an
    // empty string, and without the n % 10 test 100 would end in "sıfır".
    if (n % 10 || n == 0) add(units[n % 10]);
    return w;
}

} // namespace

std::string NumberWords(int n, const std::string& language) {
    // The word tables have no entry for a hundreds digit above 9 or for a negative index, so this
    // check must stay ahead of the calls.
    if (n < 0 || n > 999) return {};
    const std::string code = NormaliseLanguageTag(language);
    // The region plays no part: "pt-BR" and "pt-PT" both give "pt". A tag that normalises to
    // nothing matches no branch and ends in English, as "en" itself does.
    const std::string lang = code.substr(0, code.find('-'));
    if (lang == "es") return Spanish(n);
    if (lang == "fr") return French(n);
    if (lang == "de") return German(n);
    if (lang == "it") return Italian(n);
    if (lang == "pt") return Portuguese(n);
    if (lang == "ru") return Russian(n);
    if (lang == "tr") return Turkish(n);
    return English(n);
}

} // namespace engine
