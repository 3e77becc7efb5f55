// strings.h: helpers over texts, string builders (std::string edited in place) and characters.
//
// - "Absent" texts are std::nullopt. Case folding is culture-independent and per character
//   (ASCII letters). White space is CharExtensions::IsWhitespace everywhere: texts are read as
//   UTF-8, so U+00A0 and U+2000 to U+200A trim like a blank.
// - Positions and lengths count bytes of UTF-8 text.
// Sections: StringExtensions, StringBuilderExtensions, CharExtensions
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keelhart::Modules::Extensions::StandardTypes {

using Text = std::optional<std::string_view>;

struct StringExtensions {
    /// Absent, or empty (after trimming white space when trimSpaces).
    static bool IsNullOrEmpty(Text value, bool trimSpaces = true);
    static bool IsNullOrWhiteSpace(Text value);
    static bool IsNotNullAndNotEmpty(Text value) { return value && !value->empty(); }
    static bool IsNotNullAndNotWhiteSpace(Text value) { return !IsNullOrWhiteSpace(value); }
    /// value unless absent or white space, else `other` / the empty text.
    static std::string Or(Text value, std::string_view other);
    static std::string OrEmpty(Text value) { return Or(value, {}); }
    static std::optional<std::string> NullIfEmpty(Text value);
    static std::optional<std::string> NullIfWhiteSpace(Text value);
    /// Non-overlapping occurrences, left to right (0 for an empty substring).
    static int CountInstancesOf(std::string_view source, std::string_view substring);
    static int CountInstancesOf(std::string_view source, char character);
    static std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace,
                                    size_t startIndex = 0);
    /// Every character from startIndex on that is one of `search` becomes `replace`.
    static std::string ReplaceAny(std::string_view text, std::string_view search, char replace, size_t startIndex = 0);
    /// Characters startIndex ... endIndex inclusive; errors as the builder form.
    static std::string Snip(std::string_view text, int startIndex, int endIndex);
};

struct StringBuilderExtensions {
    static int IndexOf(const std::string& builder, char find, int startIndex = 0, bool ignoreCase = false);
    static int IndexOf(const std::string& builder, std::string_view find, int startIndex = 0, bool ignoreCase = false);
    static int IndexOfWhitespace(const std::string& builder, int startIndex = 0);
    /// Each search resumes after the previous match.
    static int CountInstancesOf(const std::string& builder, std::string_view find);
    static std::string& ReplaceFirst(std::string& builder, std::string_view search, std::string_view replace,
                                     int startIndex = 0);
    /// As ReplaceFirst; `position` is where the replacement starts (-1 when nothing was replaced).
    static std::string& ReplaceFirst(std::string& builder, std::string_view search, std::string_view replace,
                                     int startIndex, int& position);
    static std::string& ReplaceAny(std::string& builder, std::string_view search, char replace, int startIndex = 0);
    static std::string& Prepend(std::string& builder, std::string_view value);
    static std::string& TrimStart(std::string& builder, char character = ' ');
    static std::string& TrimStart(std::string& builder, std::string_view characters);
    static std::string& TrimEnd(std::string& builder, char character = ' ');
    static std::string& TrimEnd(std::string& builder, std::string_view characters);
    /// End first, then start.
    static std::string& Trim(std::string& builder, char character = ' ');
    static std::string& Trim(std::string& builder, std::string_view characters);
    static std::string& RemoveCharactersAtStart(std::string& builder, int characterCount);
    static std::string& RemoveCharactersAtEnd(std::string& builder, int characterCount);
    static bool StartsWith(const std::string& builder, char character);
    static bool StartsWith(const std::string& builder, std::string_view text);
    static std::string Snip(const std::string& builder, int startIndex, int endIndex);
    static std::string& InsertChain(std::string& builder, int index, const std::vector<std::string>& elements);
    /// As InsertChain; `endPosition` is index plus the inserted length.
    static std::string& InsertChain(std::string& builder, int index, const std::vector<std::string>& elements,
                                    int& endPosition);
    static std::string& PrependChain(std::string& builder, const std::vector<std::string>& elements);
    static std::string& AppendChain(std::string& builder, const std::vector<std::string>& elements);
    static bool IsEmpty(const std::string& builder) { return builder.empty(); }
    static bool IsNotEmpty(const std::string& builder) { return !builder.empty(); }
    /// True when empty or every character is white space.
    static bool IsEmptyOrWhitespace(const std::string& builder);
    /// Non-empty and every character equals `target`.
    static bool IsExclusively(const std::string& builder, char target);
};

struct CharExtensions {
    static bool IsWhitespace(char32_t c);
    /// White space or the zero-width space U+200B.
    static bool IsWhitespaceOrNonBreakingSpace(char32_t c);
    static bool EqualsCaseInsensitive(char a, char b);
};

} // namespace Keelhart::Modules::Extensions::StandardTypes
