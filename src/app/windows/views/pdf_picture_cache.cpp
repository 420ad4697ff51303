/*
 * Keeps page pictures in a map with, for each, the number of the drawing that last showed it.
 * Drawn counts a drawing, stamps the pictures shown and records the set that must stay. Add stores
 * a picture, then Drop evicts, oldest stamp first, pictures outside that set until the bytes fit
 * the room. Hide keeps only the pictures the last drawing showed, and makes Add refuse pictures
 * until the next Drawn.
 */
#include "app/windows/views/pdf_picture_cache.h"

#include <utility>

namespace dorvant {

qsizetype PictureBytes(const QRect& part)
{
    // Widened before multiplying so large parts don't overflow int: a 2000 × 3000 part takes 24
    // 000 000 bytes.
    return static_cast<qsizetype>(part.width()) * part.height() * 4;
}

const QImage* TPdfPictureCache::Find(const TPagePicture& key) const
{
    const auto found = pictures_.find(key);
    return found != pictures_.end() ? &found->second.image : nullptr;
}

std::vector<TPdfPictureCache::TEntry> TPdfPictureCache::OfPage(int page) const
{
    std::vector<TEntry> entries;
    // The loop stops at the first key of another page, so it relies on a page's keys sorting
    // together from this key.
    for (auto picture = pictures_.lower_bound(TPagePicture{page, {}, {}});
         picture != pictures_.end() && picture->first.page == page; ++picture) {
        entries.push_back({&picture->first, &picture->second.image});
    }
    return entries;
}

qsizetype TPdfPictureCache::Bytes() const
{
    qsizetype bytes = 0;
    for (const auto& kept : pictures_) {
        bytes += kept.second.image.sizeInBytes();
    }
    return bytes;
}

void TPdfPictureCache::Drawn(const std::vector<TPagePicture>& shown, std::set<TPagePicture> kept)
{
    hidden_ = false;
    // Counting starts at 1, so a stamp of 0 can mean never shown.
    ++drawings_;
    for (const TPagePicture& key : shown) {
        if (const auto picture = pictures_.find(key); picture != pictures_.end()) {
            picture->second.used = drawings_;
        }
    }
    kept_ = std::move(kept);
}

std::vector<TPagePicture> TPdfPictureCache::NearWanted(qsizetype taken, const std::vector<TPagePicture>& wanted) const
{
    std::vector<TPagePicture> fitting;
    for (const TPagePicture& key : wanted) {
        // Stops at the first picture that doesn't fit rather than skipping it, so only a leading
        // run of the wanted order is returned.
        if (taken + PictureBytes(key.part) > rooms_.kept) {
            break;
        }
        taken += PictureBytes(key.part);
        fitting.push_back(key);
    }
    return fitting;
}

bool TPdfPictureCache::Add(const TPagePicture& key, QImage image)
{
    if (hidden_) {
        return false;
    }
    // A picture the view waits for counts as used now: the pictures drawn for an earlier view go before it.
    pictures_[key] = TPicture{std::move(image), kept_.contains(key) ? drawings_ : 0};
    // Pictures in the kept set are never evicted, so the bytes can stay above the room.
    Drop(rooms_.kept);
    return true;
}

void TPdfPictureCache::Drop(qsizetype room)
{
    // Summed once, then reduced by each eviction instead of being summed again on every pass.
    qsizetype bytes = Bytes();
    while (bytes > room) {
        // The picture used longest ago (one drawn for an earlier view and never shown first) of those that the last
        // drawing neither shows, nor keeps near sight, nor waits for.
        auto oldest = pictures_.end();
        for (auto kept = pictures_.begin(); kept != pictures_.end(); ++kept) {
            if (!kept_.contains(kept->first) &&
                (oldest == pictures_.end() || kept->second.used < oldest->second.used)) {
                oldest = kept;
            }
        }
        // Only kept pictures remain, so the loop ends even if the bytes are still over the room.
        if (oldest == pictures_.end()) {
            break;
        }
        bytes -= oldest->second.image.sizeInBytes();
        pictures_.erase(oldest);
    }
}

void TPdfPictureCache::Hide(qint64 view_pixels)
{
    hidden_ = true;
    kept_.clear();
    qsizetype shown = 0;
    for (auto kept = pictures_.begin(); kept != pictures_.end();) {
        // Before any drawing, drawings_ and every stamp are 0, so without the second test pictures
        // never shown would be kept.
        if (kept->second.used == drawings_ && drawings_ > 0) {
            shown += kept->second.image.sizeInBytes();
            ++kept;
        } else {
            kept = pictures_.erase(kept);
        }
    }
    // For example, 20 MiB shown against a 16 MiB room empties the cache.
    if (shown > rooms_.hidden || view_pixels > rooms_.hidden_view_pixels) {
        pictures_.clear();
    }
}

void TPdfPictureCache::Clear()
{
    pictures_.clear();
    // The hidden flag and the drawing count are left as they are.
    kept_.clear();
}

}  // namespace dorvant
