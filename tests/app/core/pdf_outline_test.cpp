// The outline of a PDF file read from its bytes, on small files made here: the entries' nesting, titles in the
// format's string forms, destinations explicit, by name and by action, later sections of the file overriding
// earlier ones, and files that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/pdf_outline.h"

namespace dorvant {
namespace {

// A PDF file of the objects (numbered from 1 in their order), with a cross-reference table and a trailer that names
// object 1 as the catalogue.
std::string PdfFile(const std::vector<std::string>& objects)
{
    std::string pdf = "%PDF-1.7\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t table = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        const std::string digits = std::to_string(offset);
        pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(table) + "\n%%EOF\n";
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

// A file updated in place: the newer section of the cross-reference table overrides the older one's objects.
TEST(PdfOutlineTest, ANewerSectionOverridesTheOlder)
{
    std::string pdf = PdfFile(ManualObjects());
    const std::size_t previous = pdf.rfind("startxref\n") + 10;
    const std::string previous_table = pdf.substr(previous, pdf.find('\n', previous) - previous);
    const std::size_t object = pdf.size();
    pdf += "10 0 obj\n<< /Title (Second, revised) /Dest [4 0 R /FitR 0 0 10 780] >>\nendobj\n";
    const std::size_t table = pdf.size();
    const std::string digits = std::to_string(object);
    pdf += "xref\n10 1\n" + std::string(10 - digits.size(), '0') + digits + " 00000 n \ntrailer\n<< /Size 14 /Root 1 0 R "
           "/Prev " + previous_table + " >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    const std::vector<TPdfOutlineEntry> entries = ReadPdfOutline(pdf);
    ASSERT_EQ(entries.size(), 3u);  // the revised entry has no next one
    EXPECT_EQ(entries[2], (TPdfOutlineEntry{u"Second, revised", 0, 0, 0.0, 20.0}));
    EXPECT_EQ(entries[1].title, u"Раздел");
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

}  // namespace
}  // namespace dorvant
