/*
 * Holds small text routines: whitespace tests, splitting on whitespace, overflow-free integer
 * formatting and byte-by-byte widening to wide strings.
 */
#include "text/textHelpers.h"

#include <algorithm>
#include <cctype>

// isspace on a negative char is undefined: route through unsigned char.
bool space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool notspace(char c) {
    return !space(c);
}

std::vector<std::string> splitString(std::string text) {
    std::vector<std::string> words;
    auto it = text.begin();
    while (it != text.end()) {
        // The next word starts at the first non-space. If only spaces remain, start is end and no
        // empty word is added. For example, "  a b " gives {"a", "b"}.
        const auto start = std::find_if(it, text.end(), notspace);
        const auto stop = std::find_if(start, text.end(), space);
        if (start != text.end())
            words.emplace_back(start, stop);
        it = stop;
    }
    return words;
}

std::string intToString(int n) {
    // Work in the negative range so that INT_MIN needs no special case.
    const bool negative = n < 0;
    int rest = negative ? n : -n;
    // Division truncates toward zero, so rest % 10 is zero or negative. For n = 123, rest = -123
    // and the first digit is '0' - (-3) = '3'.
    std::string digits(1, static_cast<char>('0' - rest % 10));
    // The loop runs until rest lies between -9 and 0. For 123 it gives -12 ('2') and then -1
    // ('1'), so "123". For 0 the loop is skipped and the result is "0".
    while (rest < -9) {
        rest /= 10;
        digits.insert(digits.begin(), static_cast<char>('0' - rest % 10));
    }
    return negative ? "-" + digits : digits;
}

// The result has exactly as many characters as the input has bytes. UTF-8 sequences are not
// combined.
std::wstring StringToWString(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
    return wide;
}
