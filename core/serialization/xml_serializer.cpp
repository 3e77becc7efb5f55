/*
 * Stores a typed JSON tree as an XML document and reads it back. Encode puts a <save> root with
 * version and type around one value element, and WriteValue recurses through the tree, using
 * one-letter elements for the JSON kinds. Decode checks the text around the root, the parse, the
 * version and the type name before ReadValue rebuilds the tree. The writer and reader must agree
 * on element names, the hex form of texts and the depth limit. Bad input ends in a
 * SerializationError, and no state is kept between calls.
 */
#include "core/serialization/xml_serializer.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace Keelhart::Modules::Utils::Serialization::Serializers {
namespace {

// True for texts that plain XML would not bring back intact. Control characters are either
// forbidden in XML or altered by line-end rules, and the parser drops text made of blanks alone.
// So "a\nb" and "  " need hex, while "a b" and the empty text do not; UTF-8 bytes from 0x80 up
// pass as they are.
bool NeedsHex(std::string_view text)
{
    bool blank = !text.empty();
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return true;
        if (c != ' ') blank = false;
    }
    return blank;
}

std::string ToHex(std::string_view text)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(text.size() * 2);
    // The bytes are taken as unsigned so that the shift gives an index from 0 to 15 for bytes
    // above 0x7F too. A newline becomes "0a".
    for (unsigned char c : text) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

// Accepts the lower-case digits ToHex writes; 'A' to 'F' give -1 and make FromHex fail.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Being noreturn lets ReadValue end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& what)
{
    throw SerializationError("XML data: " + what);
}

// "line 3, column 7" of a byte offset; columns count characters, not UTF-8 bytes.
std::string LineAndColumn(std::string_view text, ptrdiff_t offset)
{
    size_t stop = std::min(static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)), text.size());
    int line = 1, column = 1;
    for (size_t i = 0; i < stop; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string FromHex(std::string_view hex)
{
    // An even length is needed for the loop below to read hex[i + 1] within bounds. "0a" gives 0 *
    // 16 + 10, the newline again.
    if (hex.size() % 2 != 0) Fail("a hex text has an odd length");
    std::string text;
    text.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) Fail("a hex text holds a character that is not a hex digit");
        text.push_back(static_cast<char>(high * 16 + low));
    }
    return text;
}

// to_chars ignores the locale and writes the shortest digits that read back to the same double. It
// adds no terminating zero, so the end comes from result.ptr; 64 bytes are ample for a 64-bit
// integer or a shortest-form double.
template <class N> std::string NumberText(N number)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

// Appends `value` to `parent` as one element. `name` is set for object members and null for the
// root value and array elements, which carry no name attribute.
void WriteValue(pugi::xml_node parent, const Json& value, const std::string* name, int depth)
{
    // ReadValue applies the same limit with the same counting from 0, so nesting that can be
    // written can also be read. It also bounds the recursion.
    if (depth > XmlSerializer::MaxDepth) throw SerializationError("the value is nested too deeply");
    auto add = [&](const char* element) {
        pugi::xml_node node = parent.append_child(element);
        if (name != nullptr) {
            // Attribute values lose control characters to XML's whitespace rules.
            if (NeedsHex(*name) || name->empty())
                throw SerializationError("the member name '" + *name + "' cannot be stored in XML");
            node.append_attribute("name").set_value(name->c_str());
        }
        return node;
    };
    switch (value.type()) {
    case Json::value_t::number_integer:
        add("i").text().set(NumberText(value.get<long long>()).c_str());
        break;
    case Json::value_t::number_unsigned:
        add("i").text().set(NumberText(value.get<unsigned long long>()).c_str());
        break;
    case Json::value_t::number_float: {
        double number = value.get<double>();
        if (!std::isfinite(number)) throw SerializationError("XML has no form for a number that is not finite");
        // The element name keeps the number a float: 2.0 is written as the text "2", and <f>
        // rather than <i> makes ReadValue return a double.
        add("f").text().set(NumberText(number).c_str());
        break;
    }
    case Json::value_t::boolean:
        add("b").text().set(value.get<bool>() ? "true" : "false");
        break;
    case Json::value_t::string: {
        const std::string& text = value.get_ref<const std::string&>();
        pugi::xml_node node = add("s");
        // The hex attribute tells the reader which form was used, so a text that merely looks like
        // hex, such as "20", stays plain. A single space becomes "20" with hex="1", and an empty
        // text is an element without content.
        if (NeedsHex(text)) {
            node.append_attribute("hex").set_value("1");
            node.text().set(ToHex(text).c_str());
        } else if (!text.empty()) {
            node.text().set(text.c_str());
        }
        break;
    }
    case Json::value_t::null:
        add("n");
        break;
    case Json::value_t::array: {
        pugi::xml_node node = add("a");
        for (const Json& element : value)
            WriteValue(node, element, nullptr, depth + 1);
        break;
    }
    case Json::value_t::object: {
        pugi::xml_node node = add("o");
        for (const auto& [member, element] : value.items())
            WriteValue(node, element, &member, depth + 1);
        break;
    }
    default:
        throw SerializationError("a value of kind " + std::string(value.type_name()) + " cannot be stored");
    }
}

/// The text of a scalar element; it may hold nothing but text.
std::string_view ScalarText(pugi::xml_node node)
{
    for (pugi::xml_node child : node.children())
        if (child.type() != pugi::node_pcdata && child.type() != pugi::node_comment)
            Fail("<" + std::string(node.name()) + "> may hold only text");
    // The view points into the parsed document and is valid only while that lives. An element
    // without text gives an empty view.
    return node.text().get();
}

// The inverse of WriteValue: the element name picks the JSON kind, and arrays and objects recurse
// into their children.
Json ReadValue(pugi::xml_node node, int depth)
{
    if (depth > XmlSerializer::MaxDepth) Fail("the value is nested too deeply");
    std::string_view element = node.name();
    if (element == "i") {
        std::string_view text = ScalarText(node);
        long long number = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character it cannot use, so the end must be compared as
        // well: "12x" would otherwise read as 12. It skips no leading blanks, and a number too
        // large for a long long sets the error.
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            Fail("'" + std::string(text) + "' is not an integer");
        return number;
    }
    if (element == "f") {
        std::string_view text = ScalarText(node);
        double number = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars accepts "inf" and "nan" as doubles, so finiteness needs its own test.
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
            Fail("'" + std::string(text) + "' is not a number");
        return number;
    }
    if (element == "b") {
        std::string_view text = ScalarText(node);
        if (text != "true" && text != "false") Fail("'" + std::string(text) + "' is not true or false");
        return text == "true";
    }
    if (element == "s") {
        std::string_view text = ScalarText(node);
        std::string_view hex = node.attribute("hex").value();
        // A missing attribute reads as an empty value, which means plain text; a value other than
        // "1" is refused rather than guessed at.
        if (hex == "1") return FromHex(text);
        if (!hex.empty()) Fail("hex=\"" + std::string(hex) + "\" is not known");
        return std::string(text);
    }
    if (element == "n") {
        if (!ScalarText(node).empty()) Fail("<n> holds text");
        return nullptr;
    }
    if (element == "a" || element == "o") {
        bool object = element == "o";
        Json result = object ? Json::object() : Json::array();
        // Tracks member names because the direct append below does no duplicate check of its own.
        std::unordered_set<std::string> seen;
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_comment) continue;
            // Indentation between elements does not trip this check, since the parser's default
            // mode discards blank text.
            if (child.type() != pugi::node_element) Fail("<" + std::string(element) + "> holds text");
            if (!object) {
                result.push_back(ReadValue(child, depth + 1));
                continue;
            }
            pugi::xml_attribute name = child.attribute("name");
            if (!name) Fail("a member has no name");
            if (!seen.insert(name.value()).second)
                Fail("the member '" + std::string(name.value()) + "' is stored twice");
            // Appended directly: the ordered map's own insert searches every member.
            result.get_ref<Json::object_t&>().emplace_back(name.value(), ReadValue(child, depth + 1));
        }
        return result;
    }
    Fail("<" + std::string(element) + "> is not a known value element");
}

// pugixml may hand over the output in several chunks, so they are appended.
struct StringWriter final : pugi::xml_writer {
    std::string bytes;
    void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), size); }
};

} // namespace

std::string XmlSerializer::Encode(const UntypedValue& value) const
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("save");
    root.append_attribute("version").set_value(FormatVersion);
    // Decode refuses a type name that IsKnownTypeName does not accept, so the name given here
    // decides whether the bytes can be read back.
    root.append_attribute("type").set_value(value.typeName.c_str());
    WriteValue(root, value.value, nullptr, 0);
    StringWriter writer;
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    // A member of a local is not moved implicitly on return; the explicit move avoids copying the
    // whole save.
    return std::move(writer.bytes);
}

UntypedValue XmlSerializer::Decode(std::string_view bytes, std::string_view expectedType) const
{
    // pugixml skips text outside the root element; a save holds none.
    std::string_view trimmed = bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    // A byte order mark and outer blanks are skipped for this check alone; the parser still gets
    // all of `bytes`. Empty or blank input leaves `first` at npos, which is tested before the
    // indexing. "x<save/>" is refused, while "<save/>" followed by a newline passes.
    size_t first = trimmed.find_first_not_of(" \t\r\n"), last = trimmed.find_last_not_of(" \t\r\n");
    if (first == trimmed.npos || trimmed[first] != '<' || trimmed[last] != '>') Fail("text outside the root element");
    pugi::xml_document document;
    pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) Fail(std::string(parsed.description()) + " at " + LineAndColumn(bytes, parsed.offset));
    pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "save") != 0) Fail("the root element is not <save>");
    std::string_view version = root.attribute("version").value();
    // The accepted version is spelled out here, apart from the FormatVersion that Encode writes,
    // so a change to one needs a change to the other. A missing attribute reads as empty and fails
    // too.
    if (version != "1") Fail("format version '" + std::string(version) + "' is not known");
    UntypedValue result;
    result.typeName = root.attribute("type").value();
    if (!IsKnownTypeName(result.typeName)) Fail("the type '" + result.typeName + "' is not known");
    // The names must match exactly: a stored "int" is refused where "float" is expected, even
    // though the float codec could read an integer. An empty `expectedType` skips the check.
    if (!expectedType.empty() && result.typeName != expectedType)
        Fail("the stored " + result.typeName + " is not a " + std::string(expectedType));
    pugi::xml_node value;
    for (pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_comment) continue;
        // `value` is still null at the first element, so a second element fails here, as does
        // stray text beside the value.
        if (child.type() != pugi::node_element || value) Fail("<save> must hold exactly one value");
        value = child;
    }
    if (!value) Fail("<save> holds no value");
    result.value = ReadValue(value, 0);
    return result;
}

} // namespace Keelhart::Modules::Utils::Serialization::Serializers
