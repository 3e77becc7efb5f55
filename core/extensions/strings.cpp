/*
 * Searches, trims and edits UTF-8 text held as bytes. White space is recognised by whole code
 * points, through DecodeAt and CharExtensions::IsWhitespace, while indexes, counts and the other
 * character tests work on single bytes, and case folding covers ASCII letters only.
 * StringExtensions leaves its input alone and returns new values; the editing methods of
 * StringBuilderExtensions change the caller's string in place and return it, so that calls can be
 * chained. Both share SnipChecked for inclusive cuts.
 */
#include "core/extensions/strings.h"

#include "core/extensions/exceptions.h"

#include <algorithm>
#include <utility>

namespace Keelhart::Modules::Extensions::StandardTypes {
namespace {

using Exceptions::ArgumentOutOfRangeError;
using Exceptions::InvalidArgumentError;

/// The code point whose encoding starts at byte `at` and its length in bytes. A byte that does not
/// start a well-formed sequence reads as U+FFFD, one byte long, so it never counts as white space.
std::pair<char32_t, size_t> DecodeAt(std::string_view s, size_t at)
{
    // char may be signed, which would make bytes from 0x80 up negative and break the comparisons
    // below.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    // Length 0 marks bytes that can't start a sequence: continuation bytes 0x80 ... 0xBF, and 0xC0
    // and 0xC1, which could only begin overlong forms.
    size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    // The test for 3 bytes also matches 0xF5 and above, which never start valid UTF-8.
    if (lead >= 0xF5) length = 0;
    if (length == 0 || at + length > s.size()) return {0xFFFD, 1};
    // The shift leaves just the payload bits of the lead byte: masks 0x1F, 0x0F and 0x07 for 2, 3
    // and 4 bytes. E2 80 83 starts as 2, becomes 0x80, then 0x2003.
    char32_t c = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0xFFFD, 1};
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // Smallest code point that needs each length, indexed by length. It rejects overlong forms: E0
    // 80 A0 would otherwise read as an ordinary space.
    static constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < shortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0xFFFD, 1};
    return {c, length};
}

/// Bytes of the white-space code point starting at `at`; 0 when there is none.
size_t SpaceAt(std::string_view s, size_t at)
{
    // `at` must be below s.size(), since DecodeAt reads that byte without a check.
    auto [c, length] = DecodeAt(s, at);
    return CharExtensions::IsWhitespace(c) ? length : 0;
}

/// Bytes of the white-space code point ending at `end`; 0 when there is none.
size_t SpaceBefore(std::string_view s, size_t end)
{
    size_t start = end;
    // Steps back over continuation bytes to a possible lead byte, at most 4 bytes because no
    // sequence is longer.
    while (start > 0 && end - start < 4) {
        --start;
        if ((static_cast<unsigned char>(s[start]) & 0xC0) != 0x80) break;
    }
    if (start == end) return 0;
    auto [c, length] = DecodeAt(s, start);
    // The decoded sequence must end exactly at `end`. A space followed by a stray 0x80 decodes as
    // one byte, falls short of `end` and so isn't taken as trailing white space.
    return start + length == end && CharExtensions::IsWhitespace(c) ? length : 0;
}

char Lower(char c)
{
    // Independent of the locale, and bytes of multi-byte characters pass through unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view TrimSpaces(std::string_view s)
{
    // SpaceAt needs a byte to read, hence the empty test; SpaceBefore handles an empty view
    // itself. The result points into the caller's text and must not outlive it.
    while (size_t n = s.empty() ? 0 : SpaceAt(s, 0))
        s.remove_prefix(n);
    while (size_t n = SpaceBefore(s, s.size()))
        s.remove_suffix(n);
    return s;
}

std::string SnipChecked(std::string_view text, int startIndex, int endIndex)
{
    // Negative indexes are rejected before the casts to size_t, which would turn them into huge
    // values. With empty text even 0, 0 throws.
    if (startIndex < 0) throw InvalidArgumentError("startIndex must not be less than 0");
    if (endIndex < 0) throw InvalidArgumentError("endIndex must not be less than 0");
    if (endIndex < startIndex) throw InvalidArgumentError("endIndex must not be less than startIndex");
    if (static_cast<size_t>(startIndex) >= text.size())
        throw ArgumentOutOfRangeError("startIndex", "startIndex is outside the range of the string!");
    if (static_cast<size_t>(endIndex) >= text.size())
        throw ArgumentOutOfRangeError("endIndex", "endIndex is outside the range of the string!");
    // Both ends are included: "hello" from 1 to 3 gives "ell".
    return std::string(text.substr(static_cast<size_t>(startIndex), static_cast<size_t>(endIndex - startIndex + 1)));
}

size_t Start(int startIndex)
{
    return startIndex < 0 ? 0 : static_cast<size_t>(startIndex);
}

} // namespace

bool StringExtensions::IsNullOrEmpty(Text value, bool trimSpaces)
{
    return !value || (trimSpaces ? TrimSpaces(*value) : *value).empty();
}

bool StringExtensions::IsNullOrWhiteSpace(Text value)
{
    return !value || TrimSpaces(*value).empty();
}

std::string StringExtensions::Or(Text value, std::string_view other)
{
    // White space only decides which text is chosen; a chosen value keeps its own leading and
    // trailing spaces.
    return IsNullOrWhiteSpace(value) ? std::string(other) : std::string(*value);
}

std::optional<std::string> StringExtensions::NullIfEmpty(Text value)
{
    if (IsNullOrEmpty(value)) return std::nullopt;
    return std::string(*value);
}

std::optional<std::string> StringExtensions::NullIfWhiteSpace(Text value)
{
    if (IsNullOrWhiteSpace(value)) return std::nullopt;
    return std::string(*value);
}

int StringExtensions::CountInstancesOf(std::string_view source, std::string_view substring)
{
    // An empty substring matches everywhere without moving the search on, so the loop below would
    // not end.
    if (substring.empty()) return 0;
    int count = 0;
    // Resumes after the whole match, so overlaps aren't counted: "aa" occurs once in "aaa" and
    // twice in "aaaa".
    for (size_t at = source.find(substring); at != std::string_view::npos;
         at = source.find(substring, at + substring.size()))
        ++count;
    return count;
}

int StringExtensions::CountInstancesOf(std::string_view source, char character)
{
    return static_cast<int>(std::count(source.begin(), source.end(), character));
}

std::string StringExtensions::ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace,
                                           size_t startIndex)
{
    std::string out(text);
    // Without this test an empty search would match at startIndex and insert the replacement
    // there.
    if (search.empty() || startIndex > out.size()) return out;
    size_t at = out.find(search, startIndex);
    if (at != std::string::npos) out.replace(at, search.size(), replace);
    return out;
}

std::string StringExtensions::ReplaceAny(std::string_view text, std::string_view search, char replace,
                                         size_t startIndex)
{
    std::string out(text);
    // `search` is a set of bytes, not a phrase: "a-b_c" with "-_" and a space gives "a b c".
    for (size_t i = startIndex; i < out.size(); ++i)
        if (search.find(out[i]) != std::string_view::npos) out[i] = replace;
    return out;
}

std::string StringExtensions::Snip(std::string_view text, int startIndex, int endIndex)
{
    return SnipChecked(text, startIndex, endIndex);
}

int StringBuilderExtensions::IndexOf(const std::string& builder, char find, int startIndex, bool ignoreCase)
{
    for (size_t i = Start(startIndex); i < builder.size(); ++i)
        if (ignoreCase ? Lower(builder[i]) == Lower(find) : builder[i] == find) return static_cast<int>(i);
    return -1;
}

int StringBuilderExtensions::IndexOf(const std::string& builder, std::string_view find, int startIndex, bool ignoreCase)
{
    size_t from = Start(startIndex);
    if (find.size() > builder.size()) return -1;
    // Adding to i, not subtracting from the size, avoids unsigned wrap-around. An empty `find`
    // matches at once at any start within the text, so callers that need a real match test for it
    // first.
    for (size_t i = from; i + find.size() <= builder.size(); ++i) {
        size_t k = 0;
        while (k < find.size() && (ignoreCase ? Lower(builder[i + k]) == Lower(find[k]) : builder[i + k] == find[k]))
            ++k;
        if (k == find.size()) return static_cast<int>(i);
    }
    return -1;
}

int StringBuilderExtensions::IndexOfWhitespace(const std::string& builder, int startIndex)
{
    // Moving one byte at a time can't match inside a character, because a continuation byte
    // decodes as U+FFFD, which is not white space.
    for (size_t i = Start(startIndex); i < builder.size(); ++i)
        if (SpaceAt(builder, i) > 0) return static_cast<int>(i);
    return -1;
}

int StringBuilderExtensions::CountInstancesOf(const std::string& builder, std::string_view find)
{
    if (find.empty()) return 0;
    int count = 0;
    // The next search starts past the match, so `find` must not be empty here or the loop would
    // stay in place.
    for (int at = IndexOf(builder, find, 0); at >= 0; at = IndexOf(builder, find, at + static_cast<int>(find.size())))
        ++count;
    return count;
}

std::string& StringBuilderExtensions::ReplaceFirst(std::string& builder, std::string_view search,
                                                   std::string_view replace, int startIndex)
{
    int position;
    return ReplaceFirst(builder, search, replace, startIndex, position);
}

std::string& StringBuilderExtensions::ReplaceFirst(std::string& builder, std::string_view search,
                                                   std::string_view replace, int startIndex, int& position)
{
    // position tells the caller where the replacement begins, or -1 when the builder is unchanged.
    position = search.empty() ? -1 : IndexOf(builder, search, startIndex);
    if (position >= 0) builder.replace(static_cast<size_t>(position), search.size(), replace);
    return builder;
}

std::string& StringBuilderExtensions::ReplaceAny(std::string& builder, std::string_view search, char replace,
                                                 int startIndex)
{
    for (size_t i = Start(startIndex); i < builder.size(); ++i)
        if (search.find(builder[i]) != std::string_view::npos) builder[i] = replace;
    return builder;
}

std::string& StringBuilderExtensions::Prepend(std::string& builder, std::string_view value)
{
    builder.insert(0, value);
    return builder;
}

std::string& StringBuilderExtensions::TrimStart(std::string& builder, char character)
{
    // The view covers the parameter itself, which lives until the call returns.
    return TrimStart(builder, std::string_view(&character, 1));
}

std::string& StringBuilderExtensions::TrimStart(std::string& builder, std::string_view characters)
{
    size_t n = 0;
    // Counts first and erases once, so the remaining text is shifted a single time.
    while (n < builder.size() && characters.find(builder[n]) != std::string_view::npos)
        ++n;
    builder.erase(0, n);
    return builder;
}

std::string& StringBuilderExtensions::TrimEnd(std::string& builder, char character)
{
    return TrimEnd(builder, std::string_view(&character, 1));
}

std::string& StringBuilderExtensions::TrimEnd(std::string& builder, std::string_view characters)
{
    while (!builder.empty() && characters.find(builder.back()) != std::string_view::npos)
        builder.pop_back();
    return builder;
}

std::string& StringBuilderExtensions::Trim(std::string& builder, char character)
{
    // The order doesn't affect the result, but trimming the end first leaves less text to shift
    // when the start is erased.
    return TrimStart(TrimEnd(builder, character), character);
}

std::string& StringBuilderExtensions::Trim(std::string& builder, std::string_view characters)
{
    return TrimStart(TrimEnd(builder, characters), characters);
}

std::string& StringBuilderExtensions::RemoveCharactersAtStart(std::string& builder, int characterCount)
{
    // The size is cast to int to keep the comparison signed; against an unsigned size a negative
    // count would become huge and get this message instead of the one below.
    if (characterCount > static_cast<int>(builder.size()))
        throw InvalidArgumentError("characterCount is greater than the length of the builder");
    if (characterCount < 0) throw InvalidArgumentError("characterCount cannot be less than 0");
    builder.erase(0, static_cast<size_t>(characterCount));
    return builder;
}

std::string& StringBuilderExtensions::RemoveCharactersAtEnd(std::string& builder, int characterCount)
{
    if (characterCount > static_cast<int>(builder.size()))
        throw InvalidArgumentError("characterCount is greater than the length of the builder");
    if (characterCount < 0) throw InvalidArgumentError("characterCount cannot be less than 0");
    // Erases from this position to the end; a count of 0 starts at the end and removes nothing.
    builder.erase(builder.size() - static_cast<size_t>(characterCount));
    return builder;
}

bool StringBuilderExtensions::StartsWith(const std::string& builder, char character)
{
    return !builder.empty() && builder.front() == character;
}

bool StringBuilderExtensions::StartsWith(const std::string& builder, std::string_view text)
{
    // An empty builder starts with nothing, not even empty text, whereas any other builder starts
    // with empty text.
    return !builder.empty() && builder.size() >= text.size() && builder.compare(0, text.size(), text) == 0;
}

std::string StringBuilderExtensions::Snip(const std::string& builder, int startIndex, int endIndex)
{
    return SnipChecked(builder, startIndex, endIndex);
}

std::string& StringBuilderExtensions::InsertChain(std::string& builder, int index,
                                                  const std::vector<std::string>& elements)
{
    int end;
    return InsertChain(builder, index, elements, end);
}

std::string& StringBuilderExtensions::InsertChain(std::string& builder, int index,
                                                  const std::vector<std::string>& elements, int& endPosition)
{
    // An index equal to the size is allowed and appends, which AppendChain relies on.
    if (index < 0 || index > static_cast<int>(builder.size())) throw ArgumentOutOfRangeError("index");
    size_t at = static_cast<size_t>(index);
    for (const std::string& element : elements) {
        builder.insert(at, element);
        // Moving past each element keeps the list in order; a fixed index would reverse it. "ad"
        // with "b" and "c" at 1 becomes "abcd", and endPosition is 3, just after the last insert.
        at += element.size();
    }
    endPosition = static_cast<int>(at);
    return builder;
}

std::string& StringBuilderExtensions::PrependChain(std::string& builder, const std::vector<std::string>& elements)
{
    return InsertChain(builder, 0, elements);
}

std::string& StringBuilderExtensions::AppendChain(std::string& builder, const std::vector<std::string>& elements)
{
    return InsertChain(builder, static_cast<int>(builder.size()), elements);
}

bool StringBuilderExtensions::IsEmptyOrWhitespace(const std::string& builder)
{
    for (size_t i = 0; i < builder.size();) {
        size_t n = SpaceAt(builder, i);
        if (n == 0) return false;
        // Skips the whole code point, since its second byte alone would not count as white space.
        i += n;
    }
    return true;
}

bool StringBuilderExtensions::IsExclusively(const std::string& builder, char target)
{
    // std::all_of is true for an empty range, so an empty builder is ruled out separately.
    return !builder.empty() && std::all_of(builder.begin(), builder.end(), [&](char c) { return c == target; });
}

bool CharExtensions::IsWhitespace(char32_t c)
{
    // Decides what the trimming and blank tests in these classes treat as white space, so a code
    // point added here changes them too.
    switch (c) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

bool CharExtensions::IsWhitespaceOrNonBreakingSpace(char32_t c)
{
    // The no-break spaces U+00A0 and U+202F already pass IsWhitespace; this adds the zero-width
    // space U+200B, which trimming leaves in place.
    return IsWhitespace(c) || c == 0x200B;
}

bool CharExtensions::EqualsCaseInsensitive(char a, char b)
{
    return Upper(a) == Upper(b);
}

} // namespace Keelhart::Modules::Extensions::StandardTypes
