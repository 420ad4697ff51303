// Writes seeds for the outline fuzzer from a PDF file written in one piece (the built user manual), so that it starts
// from a real writer's outline, pages and names of some size:
//   pdf_outline_seeds <pdf file> <folder>
// writes <folder>/plain.pdf, the file with its streams' data left out (what the outline reader looks at, some 90 kB
// of the manual's 1 MB) and a cross-reference table made anew, and <folder>/updated.pdf, the same updated in place:
// its first page turned a quarter and the outline's last entry freed.
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

bool IsWhite(char c)
{
    return c == '\0' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The file with the data of each stream (between "stream" after a dictionary and "endstream") left out.
std::string WithoutStreamData(std::string_view pdf)
{
    std::string kept;
    std::size_t from = 0;
    for (std::size_t at = pdf.find("stream", from); at != std::string_view::npos; at = pdf.find("stream", at + 6)) {
        std::size_t before = at;
        while (before > 0 && IsWhite(pdf[before - 1])) {
            --before;
        }
        if (before < 2 || pdf.substr(before - 2, 2) != ">>") {
            continue;
        }
        std::size_t data = at + 6;
        if (pdf.substr(data, 2) == "\r\n") {
            data += 2;
        } else if (data < pdf.size() && pdf[data] == '\n') {
            ++data;
        } else {
            continue;
        }
        const std::size_t end = pdf.find("endstream", data);
        if (end == std::string_view::npos) {
            break;
        }
        kept.append(pdf.substr(from, data - from));
        from = end;
        at = end + 3;
    }
    kept.append(pdf.substr(from));
    return kept;
}

// The whole number at a place, and the place after it.
std::optional<std::pair<int, std::size_t>> Number(std::string_view text, std::size_t at)
{
    int number = 0;
    const std::size_t first = at;
    while (at < text.size() && IsDigit(text[at]) && number < 10000000) {
        number = number * 10 + (text[at++] - '0');
    }
    return at > first ? std::optional<std::pair<int, std::size_t>>({number, at}) : std::nullopt;
}

// The number and place of each object whose "N G obj" begins a line.
std::map<int, std::size_t> ObjectPlaces(std::string_view pdf)
{
    std::map<int, std::size_t> places;
    for (std::size_t line = 0; line < pdf.size();) {
        if (const auto number = Number(pdf, line); number && pdf.substr(number->second, 1) == " ") {
            if (const auto generation = Number(pdf, number->second + 1);
                generation && pdf.substr(generation->second, 4) == " obj") {
                places[number->first] = line;
            }
        }
        const std::size_t end = pdf.find('\n', line);
        line = end == std::string_view::npos ? pdf.size() : end + 1;
    }
    return places;
}

// The object number after a key in a text ("/Root 3 0 R" gives 3).
std::optional<int> Reference(std::string_view text, std::string_view key)
{
    std::size_t at = text.find(key);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    at += key.size();
    while (at < text.size() && IsWhite(text[at])) {
        ++at;
    }
    const auto number = Number(text, at);
    return number ? std::optional<int>(number->first) : std::nullopt;
}

std::string Place(std::size_t place)
{
    std::string digits = std::to_string(place);
    return std::string(10 - std::min<std::size_t>(digits.size(), 10), '0') + digits;
}

// An object's text from its place up to its "endobj".
std::string_view ObjectText(std::string_view pdf, std::size_t place)
{
    const std::size_t end = pdf.find("endobj", place);
    return pdf.substr(place, end == std::string_view::npos ? std::string_view::npos : end - place);
}

bool Write(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: pdf_outline_seeds <pdf file> <folder>\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t table_place = pdf.find("\nxref");
    const std::size_t trailer = pdf.rfind("trailer");
    const std::optional<int> root =
        trailer == std::string::npos ? std::nullopt : Reference(std::string_view(pdf).substr(trailer), "/Root");
    // The objects as they are, without the streams' data and the table, and a table of their new places.
    std::string plain = WithoutStreamData(std::string_view(pdf).substr(0, table_place + 1));
    const std::map<int, std::size_t> places = ObjectPlaces(plain);
    if (table_place == std::string::npos || !root || places.count(*root) == 0) {
        std::cerr << "pdf_outline_seeds: " << argv[1] << " is not a file in one piece whose trailer names its "
                  << "catalogue\n";
        return 1;
    }
    const int size = places.rbegin()->first + 1;
    const std::size_t table = plain.size();
    plain += "xref\n0 " + std::to_string(size) + "\n";
    for (int number = 0; number < size; ++number) {
        const auto place = places.find(number);
        plain += place == places.end() ? "0000000000 65535 f \n" : Place(place->second) + " 00000 n \n";
    }
    plain += "trailer\n<< /Size " + std::to_string(size) + " /Root " + std::to_string(*root) + " 0 R >>\nstartxref\n" +
             std::to_string(table) + "\n%%EOF\n";

    // The update: the first page object written again with a rotation, and the outline's last entry freed.
    std::string updated = plain;
    std::string section;
    for (const auto& [number, place] : places) {
        const std::string_view text = ObjectText(plain, place);
        const std::size_t type = text.find("/Type /Page");
        if (type != std::string_view::npos && !text.substr(type + 11).starts_with("s")) {
            std::string turned(text);
            turned.insert(type, "/Rotate 90\n");
            section += std::to_string(number) + " 1\n" + Place(updated.size()) + " 00000 n \n";
            updated += turned + "endobj\n";
            break;
        }
    }
    const std::optional<int> outlines = Reference(ObjectText(plain, places.at(*root)), "/Outlines");
    if (outlines && places.count(*outlines) != 0) {
        if (const std::optional<int> last = Reference(ObjectText(plain, places.at(*outlines)), "/Last")) {
            section += std::to_string(*last) + " 1\n0000000000 00001 f \n";
        }
    }
    const std::size_t update_table = updated.size();
    updated += "xref\n" + section + "trailer\n<< /Size " + std::to_string(size) + " /Root " + std::to_string(*root) +
               " 0 R /Prev " + std::to_string(table) + " >>\nstartxref\n" + std::to_string(update_table) + "\n%%EOF\n";

    const std::string folder = argv[2];
    if (!Write(folder + "/plain.pdf", plain) || !Write(folder + "/updated.pdf", updated)) {
        std::cerr << "pdf_outline_seeds: cannot write into " << folder << "\n";
        return 1;
    }
    return 0;
}
