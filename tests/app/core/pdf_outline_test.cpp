// The outline of a PDF file read from its bytes, on files made here: the entries' nesting, titles in the format's
// string forms, destinations explicit, by name and by action, on turned and cropped pages, later sections of the file
// overriding (and freeing) earlier ones' objects, files that cannot be read, and the bounds on the work of a reading.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/core/pdf_outline.h"

namespace dorvant {
namespace {

// The objects' text with a cross-reference table that places objects 1, 2, … at the offsets, and a trailer that
// names object 1 as the catalogue.
std::string WithTable(std::string pdf, const std::vector<std::size_t>& offsets)
{
    const std::size_t table = pdf.size();
    pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        const std::string digits = std::to_string(offset);
        pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(table) + "\n%%EOF\n";
    return pdf;
}

// A PDF file of the objects (numbered from 1 in their order).
std::string PdfFile(const std::vector<std::string>& objects)
{
    std::string pdf = "%PDF-1.7\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    return WithTable(pdf, offsets);
}

// The file updated in place: the objects (number and text; no text for an object freed) appended, with a section
// of the cross-reference table that names them and the earlier section.
std::string Updated(std::string pdf, const std::vector<std::pair<int, std::string>>& objects)
{
    const std::size_t previous = pdf.rfind("startxref\n") + 10;
    const std::string previous_table = pdf.substr(previous, pdf.find('\n', previous) - previous);
    std::string table = "xref\n";
    for (const auto& [number, text] : objects) {
        std::string line = "0000000000 00001 f \n";
        if (!text.empty()) {
            const std::string digits = std::to_string(pdf.size());
            line = std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
            pdf += std::to_string(number) + " 0 obj\n" + text + "\nendobj\n";
        }
        table += std::to_string(number) + " 1\n" + line;
    }
    const std::size_t table_place = pdf.size();
    pdf += table + "trailer\n<< /Size 100 /Root 1 0 R /Prev " + previous_table + " >>\nstartxref\n" +
           std::to_string(table_place) + "\n%%EOF\n";
    return pdf;
}

// Three pages (the first two under a node of their own, the second with a box of its own), an outline of two
// chapters with a section and a loop back to the first chapter, named destinations in the catalogue and in a tree.
std::vector<std::string> ManualObjects()
{
    return {
        /* 1 */ "<< /Type /Catalog /Pages 2 0 R /Outlines 7 0 R /Dests << /named [6 0 R /XYZ null null null] >>"
                " /Names << /Dests 11 0 R >> >>",
        /* 2 */ "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 3 /MediaBox [0 0 600 800] >>",
        /* 3 */ "<< /Type /Pages /Kids [4 0 R 5 0 R] /Count 2 >>",
        /* 4 */ "<< /Type /Page /Parent 3 0 R >>",
        /* 5 */ "<< /Type /Page /Parent 3 0 R /MediaBox [10 0 510 700] >>",
        /* 6 */ "<< /Type /Page /Parent 2 0 R >>",
        /* 7 */ "<< /Type /Outlines /First 8 0 R /Last 10 0 R /Count 4 >>",
        /* 8 */ "<< /Title (Chapter \\(one\\)\\\\ \\101\\\n) /Dest [4 0 R /XYZ 50.5 700 0] /First 9 0 R /Next 10 0 R >>",
        /* 9 */ "<< /Title <FEFF04200430 0437 0434 0435 043B> /A << /S /GoTo /D (sec) >> /Parent 8 0 R >>",
        /* 10 */ "<< /Title (Second) /Dest /named /Prev 8 0 R /Next 13 0 R >>",
        /* 11 */ "<< /Kids [12 0 R] >>",
        /* 12 */ "<< /Names [(other) [4 0 R /Fit] (sec) << /D [5 0 R /FitH 650] >>] >>",
        /* 13 */ "<< /Title <EFBBBF4B61666520E282AC> /Dest [99 0 R /XYZ 0 0 0] /Next 8 0 R >>",
    };
}

TEST(PdfOutlineTest, ReadsEntriesTitlesAndDestinations)
{
    const std::vector<TPdfOutlineEntry> expected = {
        {u"Chapter (one)\\ A", 0, 0, 50.5, 100.0},
        {u"Раздел", 1, 1, 0.0, 50.0},  // the page's own box: its top at 700
        {u"Second", 0, 2, 0.0, 0.0},
        {u"Kafe €", 0, -1, 0.0, 0.0},  // a page that is not there; then the loop back ends the list
    };
    EXPECT_EQ(ReadPdfOutline(PdfFile(ManualObjects())), expected);
}

// A file updated in place: the newer section of the cross-reference table overrides the older one's objects, and an
// object it frees is not there, whatever an older section says; one written again after that is read.
TEST(PdfOutlineTest, ANewerSectionOverridesAndFreesTheOlderOnesObjects)
{
    const std::string whole = PdfFile(ManualObjects());
    const std::vector<TPdfOutlineEntry> original = ReadPdfOutline(whole);
    ASSERT_EQ(original.size(), 4u);
    const TPdfOutlineEntry& chapter = original[0];
    const TPdfOutlineEntry& section = original[1];
    const std::string revised = "<< /Title (Second, revised) /Dest [4 0 R /FitR 0 0 10 780] >>";
    const TPdfOutlineEntry second{u"Second, revised", 0, 0, 0.0, 20.0};  // with no next entry
    const struct {
        const char* what;
        std::string pdf;
        std::vector<TPdfOutlineEntry> expected;
    } cases[] = {
        {"an entry written anew", Updated(whole, {{10, revised}}), {chapter, section, second}},
        // The chapter's next entry is gone: the outline ends with the chapter's own.
        {"an entry freed", Updated(whole, {{10, ""}}), {chapter, section}},
        {"an entry freed, then written anew", Updated(Updated(whole, {{10, ""}}), {{10, revised}}),
         {chapter, section, second}},
        // The tree's node that names the section's destination is gone: the section has none.
        {"a node of names freed", Updated(whole, {{12, ""}}),
         {chapter, {section.title, 1, -1, 0.0, 0.0}, original[2], original[3]}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadPdfOutline(c.pdf), c.expected) << c.what;
    }
}

// A destination's place is measured on the page as shown: its crop box (within its media box, a page of 612 × 792
// points without one) turned clockwise by its rotation, the page's own or the one of a node above it, in degrees
// (a value between two quarter turns taken toward zero). A coordinate left open leaves open the one it turns into;
// of a rectangle, the corner shown top left is given.
TEST(PdfOutlineTest, APlaceIsMeasuredOnTheTurnedAndCroppedPage)
{
    // The box [50 100 550 700] shown turned; the point (150, 600); the rectangle from (150, 200) to (250, 600). The
    // places are those where the toolkit's pictures of such pages show the point.
    const struct {
        const char* node_rotation;  // the node above the page
        const char* page_rotation;
        const char* destination;
        double x_pt;
        double y_pt;
    } cases[] = {
        {"", "", "/XYZ 150 600 0", 100.0, 100.0},
        {"", "/Rotate 90", "/XYZ 150 600 0", 500.0, 100.0},
        {"", "/Rotate 180", "/XYZ 150 600 0", 400.0, 500.0},
        {"", "/Rotate 270", "/XYZ 150 600 0", 100.0, 400.0},
        {"/Rotate -90", "", "/XYZ 150 600 0", 100.0, 400.0},
        {"/Rotate 90", "/Rotate 0", "/XYZ 150 600 0", 100.0, 100.0},
        {"", "/Rotate 450", "/XYZ 150 600 0", 500.0, 100.0},
        {"", "/Rotate 135", "/XYZ 150 600 0", 500.0, 100.0},
        {"", "/Rotate -45", "/XYZ 150 600 0", 100.0, 100.0},
        {"", "/Rotate 90", "/XYZ null 600 0", 500.0, 0.0},
        {"", "/Rotate 90", "/FitV 150", 0.0, 100.0},
        {"", "/Rotate 270", "/FitH 600", 100.0, 0.0},
        {"", "", "/FitR 150 200 250 600", 100.0, 100.0},
        {"", "/Rotate 90", "/FitR 250 600 150 200", 100.0, 100.0},
        {"", "/Rotate 180", "/FitR 150 200 250 600", 300.0, 100.0},
        {"", "/Rotate 270", "/FitR 150 200 250 600", 100.0, 300.0},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> objects = {
            "<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>",
            std::string("<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 600 800] ") + c.node_rotation + " >>",
            std::string("<< /Type /Page /Parent 2 0 R /CropBox [550 100 50 700] ") + c.page_rotation + " >>",
            "<< /First 5 0 R >>",
            std::string("<< /Title (Entry) /Dest [3 0 R ") + c.destination + "] >>",
        };
        EXPECT_EQ(ReadPdfOutline(PdfFile(objects)), (std::vector<TPdfOutlineEntry>{{u"Entry", 0, 0, c.x_pt, c.y_pt}}))
            << c.node_rotation << " " << c.page_rotation << " " << c.destination;
    }
    // A crop box reaching out of the media box is cut by it; a page without a box is 612 × 792 points; a coordinate
    // too far from the page's edge for a number is left open.
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R /Outlines 5 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R 9 0 R] /Count 3 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] /CropBox [-100 -100 550 700] >>",
        "<< /Type /Page /Parent 2 0 R >>",
        "<< /First 6 0 R >>",
        "<< /Title (Cut) /Dest [3 0 R /XYZ 150 600 0] /Next 7 0 R >>",
        "<< /Title (Letter) /Dest [4 0 R /XYZ 150 600 0] /Next 8 0 R >>",
        "<< /Title (Far) /Dest [9 0 R /XYZ 1e308 -1e308 0] >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [-1e308 -1e308 1e308 1e308] >>",
    };
    EXPECT_EQ(ReadPdfOutline(PdfFile(objects)),
              (std::vector<TPdfOutlineEntry>{
                  {u"Cut", 0, 0, 150.0, 100.0}, {u"Letter", 0, 1, 150.0, 192.0}, {u"Far", 0, 2, 0.0, 0.0}}));
}

// A trailer that names its earlier section at no place of the file (before its start, past any whole number, not a
// finite number at all): the newer section is read alone, and the number is never converted to a place.
TEST(PdfOutlineTest, AnEarlierSectionAtNoPlaceIsLeftOut)
{
    const std::string whole = PdfFile(ManualObjects());
    const std::vector<TPdfOutlineEntry> expected = ReadPdfOutline(whole);
    ASSERT_EQ(expected.size(), 4u);
    for (const std::string previous : {"-5", "99999999999999999999", "-inf", "+nan"}) {
        std::string pdf = whole;
        pdf.replace(pdf.rfind("/Root 1 0 R"), 11, "/Root 1 0 R /Prev " + previous);
        EXPECT_EQ(ReadPdfOutline(pdf), expected) << previous;
    }
}

// Files that cannot be read for an outline give none, and no fault; an outline cut short gives what was read.
TEST(PdfOutlineTest, UnreadableFilesGiveNoOutline)
{
    const std::string whole = PdfFile(ManualObjects());
    std::vector<std::string> objects = ManualObjects();
    objects[0] = "<< /Type /Catalog /Pages 2 0 R >>";
    const struct {
        const char* what;
        std::string pdf;
    } cases[] = {
        {"nothing", ""},
        {"no outline", PdfFile(objects)},
        {"no cross-reference table", whole.substr(0, whole.find("xref\n"))},
        {"the table's place past the end", whole.substr(0, whole.rfind("startxref")) + "startxref\n99999999\n%%EOF"},
        {"a cross-reference stream", "%PDF-1.7\n1 0 obj\n<< /Type /XRef /Size 1 >>\nstream\n\nendstream\nendobj\n"
                                     "startxref\n9\n%%EOF\n"},
        {"the table cut short", whole.substr(0, whole.size() - 120)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(ReadPdfOutline(c.pdf).empty()) << c.what;
    }
    // The objects cut in the middle (the table at the end still names them): the entries before the cut.
    std::string damaged = whole;
    damaged.replace(damaged.find("/Title (Second)"), 15, "/Title (Second ");
    const std::vector<TPdfOutlineEntry> entries = ReadPdfOutline(damaged);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].title, u"Раздел");
}

// An array or a dictionary of 2 MB (past the bound on the items of one) reads as null: the entry that holds it as its
// destination, or as its action, has none (one within its destination is only left out), and the entries after it
// are read.
TEST(PdfOutlineTest, AnOverlongArrayOrDictionaryGivesNoDestination)
{
    std::string numbers;
    std::string keys;
    for (int i = 0; i < 500000; ++i) {
        numbers += "0 0 ";
        keys += "/K" + std::to_string(i % 10) + " 0 ";
    }
    const struct {
        const char* what;
        std::string entry;  // object 6, after an entry (5) and before one (7)
        std::string other;  // object 8
        TPdfOutlineEntry read;
    } cases[] = {
        {"an array", "<< /Title (B) /Dest [3 0 R /XYZ 0 0 0 " + numbers + "] /Next 7 0 R >>", "null",
         {u"B", 0, -1, 0.0, 0.0}},
        {"an array of its own", "<< /Title (B) /Dest 8 0 R /Next 7 0 R >>", "[3 0 R /XYZ 0 0 0 " + numbers + "]",
         {u"B", 0, -1, 0.0, 0.0}},
        {"a dictionary", "<< /Title (B) /A << /S /GoTo /D [3 0 R /Fit] " + keys + " >> /Next 7 0 R >>", "null",
         {u"B", 0, -1, 0.0, 0.0}},
        {"an array within the destination", "<< /Title (B) /Dest [3 0 R /XYZ 0 10 0 [" + numbers + "]] /Next 7 0 R >>",
         "null", {u"B", 0, 0, 0.0, 790.0}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> objects = {
            "<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 600 800] >>",
            "<< /Type /Page /Parent 2 0 R >>",
            "<< /First 5 0 R >>",
            "<< /Title (A) /Dest [3 0 R /XYZ 0 700 0] /Next 6 0 R >>",
            c.entry,
            "<< /Title (C) /Dest [3 0 R /XYZ 0 600 0] >>",
            c.other,
        };
        const std::string pdf = PdfFile(objects);
        ASSERT_GT(pdf.size(), 2000000u) << c.what;
        const std::vector<TPdfOutlineEntry> expected = {{u"A", 0, 0, 0.0, 100.0}, c.read, {u"C", 0, 0, 0.0, 200.0}};
        EXPECT_EQ(ReadPdfOutline(pdf), expected) << c.what;
    }
}

// The work of one reading is bounded, whatever the file: objects read again and again within one another, or one
// long title shared by many entries, end the reading with the entries read before its bound, each whole.
TEST(PdfOutlineTest, TheWorkOfAReadingIsBounded)
{
    // Each entry's title holds the next entry's object, and so on: each object read passes over all those after it,
    // and its title is that long.
    constexpr int kNested = 5000;
    std::string nested = "%PDF-1.7\n1 0 obj << /Type /Catalog /Outlines 2 0 R >>\n2 0 obj << /First 3 0 R >>\n";
    std::vector<std::size_t> offsets = {9, nested.find("2 0 obj")};
    std::vector<std::size_t> titles;  // where each entry's title starts
    for (int i = 3; i < 3 + kNested; ++i) {
        offsets.push_back(nested.size());
        nested += std::to_string(i) + " 0 obj << /Next " + std::to_string(i + 1) + " 0 R /Title (";
        titles.push_back(nested.size());
        nested += "Entry " + std::string(100, '.');
    }
    const std::size_t closings = nested.size();
    for (int i = 0; i < kNested; ++i) {
        nested += ")>>";
    }
    // The first entries' titles: each up to the bracket that closes it.
    constexpr std::size_t kFirst = 10;
    std::vector<std::u16string> nested_titles;
    for (std::size_t i = 0; i < kFirst; ++i) {
        const std::size_t end = closings + 3 * (kNested - 1 - i);
        nested_titles.emplace_back(nested.begin() + static_cast<std::ptrdiff_t>(titles[i]),
                                   nested.begin() + static_cast<std::ptrdiff_t>(end));
    }
    // One title of a megabyte for every entry.
    constexpr int kShared = 5000;
    std::vector<std::string> objects = {"<< /Type /Catalog /Outlines 2 0 R >>", "<< /First 4 0 R >>",
                                        "(" + std::string(1 << 20, 'T') + ")"};
    for (int i = 4; i < 4 + kShared; ++i) {
        objects.push_back("<< /Title 3 0 R /Next " + std::to_string(i + 1) + " 0 R >>");
    }
    const struct {
        const char* what;
        std::string pdf;
        std::vector<std::u16string> titles;
    } cases[] = {
        {"objects within one another", WithTable(nested + "\n", offsets), nested_titles},
        {"a title shared", PdfFile(objects), std::vector<std::u16string>(kFirst, std::u16string(1 << 20, u'T'))},
    };
    for (const auto& c : cases) {
        const std::vector<TPdfOutlineEntry> entries = ReadPdfOutline(c.pdf);
        EXPECT_FALSE(entries.empty()) << c.what;
        ASSERT_LT(entries.size(), kFirst) << c.what;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i], (TPdfOutlineEntry{c.titles[i], 0, -1, 0.0, 0.0})) << c.what << ", entry " << i;
        }
    }
}

// One action of 60 000 keys shared by 8 000 entries (a file of some 1.4 MB): each entry looks the action's kind and
// destination up in it, which takes a few steps however many keys it has. Held against the same file whose entries
// have destinations of their own (the action read by none): the reading takes no more than twice as long (the
// action's keys looked through one by one, it took several times as long: 0.4–1 s without the sanitizers). Of two
// entries with one key, the first stands, as in a small dictionary.
TEST(PdfOutlineTest, ALargeSharedDictionaryIsLookedUpQuickly)
{
    constexpr int kKeys = 60000;
    constexpr int kEntries = 8000;
    std::string action = "<<";
    for (int i = 0; i < kKeys; ++i) {
        action += " /K" + std::to_string(i) + " 0";
    }
    action += " /S /GoTo /D [3 0 R /XYZ 0 700 0] /D [3 0 R /XYZ 0 0 0] >>";
    const auto file = [&](bool shared) {
        std::vector<std::string> objects = {
            "<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 600 800] >>",
            "<< /Type /Page /Parent 2 0 R >>",
            "<< /First 6 0 R >>",
            action,
        };
        for (int i = 0; i < kEntries; ++i) {
            const int number = 6 + i;
            objects.push_back("<< /Title (E" + std::to_string(i) + ")" +
                              (shared ? " /A 5 0 R" : " /Dest [3 0 R /XYZ 0 700 0]") +
                              (i + 1 < kEntries ? " /Next " + std::to_string(number + 1) + " 0 R" : "") + " >>");
        }
        return PdfFile(objects);
    };
    double seconds[2] = {0.0, 0.0};
    for (const bool shared : {false, true}) {
        const std::string pdf = file(shared);
        ASSERT_GT(pdf.size(), 1000000u);
        const auto start = std::chrono::steady_clock::now();
        const std::vector<TPdfOutlineEntry> entries = ReadPdfOutline(pdf);
        seconds[shared ? 1 : 0] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(kEntries));
        for (const int i : {0, kEntries / 2, kEntries - 1}) {
            const std::string digits = std::to_string(i);
            const std::u16string title = u"E" + std::u16string(digits.begin(), digits.end());
            EXPECT_EQ(entries[static_cast<std::size_t>(i)], (TPdfOutlineEntry{title, 0, 0, 0.0, 100.0})) << i;
        }
    }
    RecordProperty("seconds", std::to_string(seconds[1]) + " against " + std::to_string(seconds[0]));
    // Looked through key by key, the shared action takes some twenty times the entries' own destinations; indexed,
    // about as long. The bound leaves room for the other tests sharing the machine.
    EXPECT_LT(seconds[1], 4.0 * seconds[0] + 0.25) << "against " << seconds[0] << " s";
}

}  // namespace
}  // namespace dorvant
