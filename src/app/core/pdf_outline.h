#pragma once
// The outline of a PDF file (its chapters and sections, as a reader's side panel lists them) read from the file's
// own bytes: each entry's title, depth and destination page and place. Reading it costs some milliseconds and keeps
// nothing once done, where the toolkit's outline model of this version loads pages to read it, for a tenth of a
// second, and never frees them.
#include <string>
#include <string_view>
#include <vector>

namespace dorvant {

struct TPdfOutlineEntry {
    std::u16string title;
    int level = 0;      // 0 for the outline's top entries, 1 for theirs, …
    int page = -1;      // the destination's page (from 0); -1 when it names no page of the document
    double x_pt = 0.0;  // the destination's place on its page as shown (the page's crop box turned by its rotation),
    double y_pt = 0.0;  // in points from the shown page's top-left corner (0 for a coordinate it leaves open)
    bool operator==(const TPdfOutlineEntry&) const = default;
};

// The outline's entries in reading order (each entry, then its own entries). A file written in the plain form is
// read: a cross-reference table (with its earlier sections after incremental updates, whose lines override and free
// the earlier ones' objects), objects not packed into object streams. A file without an outline, or one that cannot
// be read so, gives none; an entry whose destination cannot be read keeps its title with page -1; a loop among the
// entries ends where it comes back. The work is bounded whatever the file holds: an array or dictionary of more than
// 65 536 items reads as null (an entry with such a destination has none, and the entries after it are read), and a
// reading that would pass over more than 4 MB of the file or hold more than 131 072 values ends with the entries read
// before (some 0.1 s and 30 MB at most); a dictionary of many keys is looked up through an index of its keys, so that
// one that many entries share (a single action of 65 000 keys for 8 000 entries) costs no more.
std::vector<TPdfOutlineEntry> ReadPdfOutline(std::string_view pdf);

}  // namespace dorvant
