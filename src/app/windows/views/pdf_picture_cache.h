#pragma once
// The pictures of a document's pages that a reader view keeps: those it shows, keeps near sight or waits for, and
// others drawn lately, in a bounded room. The view tells it at each of its drawings what it shows and keeps; a
// picture drawn comes in here, and the pictures used longest ago go while the pictures take more than the room. When
// the view is hidden the pictures go but those it showed last, when they take little (see Hide), and pictures that
// come while it is hidden are dropped.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <map>
#include <set>
#include <vector>

#include "app/windows/views/pdf_page_worker.h"

namespace dorvant {

// The bytes of a picture of the part (4 a pixel).
qsizetype PictureBytes(const QRect& part);

// The rooms of the pictures a reader view keeps.
struct TPdfPictureRooms {
    // The room for all the pictures kept (bytes): those the view shows, keeps near sight or waits for (none of
    // which is ever dropped for another, even past the room), those near sight as far as the room allows, and the
    // pictures at other sizes that stand in for the pages in sight until these are drawn at their present size.
    qsizetype kept = 96LL * 1024 * 1024;
    // While the view is hidden: the room for the pictures it showed last, on a view of at most the device pixels
    // given (some three times those of the help window's view at its usual size); a larger view keeps none, so that
    // the program, its window closed, keeps little more than before it was opened, whatever the window's size.
    qsizetype hidden = 16LL * 1024 * 1024;
    qint64 hidden_view_pixels = 1000LL * 1000;
};

class TPdfPictureCache {
public:
    explicit TPdfPictureCache(TPdfPictureRooms rooms = {}) : rooms_(rooms) {}

    // A piece of a picture kept, for the stand-ins of a page: its key and its picture.
    struct TEntry {
        const TPagePicture* key = nullptr;
        const QImage* image = nullptr;
    };

    // The picture, or nothing when it is not kept.
    const QImage* Find(const TPagePicture& key) const;
    bool Contains(const TPagePicture& key) const { return pictures_.contains(key); }
    // The page's pictures, by size, then part.
    std::vector<TEntry> OfPage(int page) const;
    // The bytes the pictures take.
    qsizetype Bytes() const;
    std::size_t Count() const { return pictures_.size(); }

    // A drawing of the view (shown, then): the pictures it shows (now used last) and those it keeps (shown, near
    // sight, waited for); the others may go.
    void Drawn(const std::vector<TPagePicture>& shown, std::set<TPagePicture> kept);
    // Of the pictures wanted near sight, in order, those that fit in the room with the bytes taken by those in sight
    // and near it that are kept.
    std::vector<TPagePicture> NearWanted(qsizetype taken, const std::vector<TPagePicture>& wanted) const;
    // A picture drawn: kept, unless the view is hidden (dropped then); the pictures used longest ago go while the
    // pictures take more than the room. Whether it was kept.
    bool Add(const TPagePicture& key, QImage image);
    // The view hidden, its viewport's pixels (device pixels) given: nothing is kept for sight any more, and the
    // pictures go but those the last drawing showed, when the view is no larger than the rooms' hidden view and
    // they take at most their hidden room. Pictures drawn from now on are dropped until the view's next drawing.
    void Hide(qint64 view_pixels);
    // Every picture goes (another document).
    void Clear();

private:
    struct TPicture {
        QImage image;
        quint64 used = 0;  // the drawing that last showed it (0: never)
    };

    // Drops the pictures used longest ago, while the pictures take more than the room: none that the last drawing
    // showed, keeps near sight or waits for.
    void Drop(qsizetype room);

    TPdfPictureRooms rooms_;
    std::map<TPagePicture, TPicture> pictures_;
    std::set<TPagePicture> kept_;  // what the last drawing showed, kept near sight or waited for
    quint64 drawings_ = 0;
    bool hidden_ = false;
};

}  // namespace dorvant
