/*
 * Answers kerning queries from the raw bytes of a GPOS table in two phases. The constructor walks
 * the feature and lookup lists once and keeps just the absolute offsets of pair-adjustment
 * subtables. Adjustment then reads those subtables afresh for a glyph pair, going from coverage to
 * a pair record or a class matrix, and from there to a value record. Table bytes are read through
 * U16, which yields 0 past the end, so a bad offset tends to look like an empty list or an unknown
 * format.
 */
#include "platform/text/GposKerning.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace bp::text {
namespace {

constexpr std::uint16_t kPairAdjustment = 2;
constexpr std::uint16_t kExtension = 9;
constexpr std::uint16_t kXAdvance = 0x0004;
// Caps that keep a hostile table from costing more than a real one.
constexpr size_t kMaxSubtables = 512;
constexpr std::uint32_t kMaxFeatures = 1024;

int ValueRecordSize(std::uint16_t format) {
  // Each set bit in the low byte stands for one 16-bit field, so 0x0005 gives 4 bytes and 0 gives
  // an absent record.
  return 2 * std::popcount(format & 0xFFu);
}

}  // namespace

GposKerning::GposKerning(std::vector<std::uint8_t> table) : table_(std::move(table)) {
  CollectKernSubtables();
}

std::uint16_t GposKerning::U16(std::uint32_t at) const {
  // With a 64-bit size_t the sum cannot wrap, so an offset near the 32-bit limit still fails the
  // test.
  if (static_cast<size_t>(at) + 2 > table_.size()) return 0;
  return static_cast<std::uint16_t>(table_[at] << 8 | table_[at + 1]);
}

std::uint32_t GposKerning::U32(std::uint32_t at) const {
  return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2);
}

void GposKerning::CollectKernSubtables() {
  const std::uint32_t featureList = U16(6);
  const std::uint32_t lookupList = U16(8);
  // Zero means the list is absent, or the table is too short to hold its offset; subtables_ then
  // stays empty.
  if (featureList == 0 || lookupList == 0) return;
  std::vector<std::uint16_t> lookups;
  const std::uint32_t featureCount = std::min<std::uint32_t>(U16(featureList), kMaxFeatures);
  for (std::uint32_t f = 0; f < featureCount; ++f) {
    // A record is a 4-byte tag and a 16-bit offset from the feature list, after the 2-byte count:
    // record 2 starts at featureList + 14.
    const std::uint32_t record = featureList + 2 + f * 6;
    if (U32(record) != 0x6B65726E) continue;  // "kern"
    const std::uint32_t feature = featureList + U16(record + 4);
    const std::uint32_t count = U16(feature + 2);
    for (std::uint32_t i = 0; i < count; ++i) lookups.push_back(U16(feature + 4 + i * 2));
  }
  // Scripts share lookups; apply each once, in lookup-list order.
  std::sort(lookups.begin(), lookups.end());
  // unique drops only neighbouring repeats, so it depends on the sort; a repeated lookup would use
  // up kMaxSubtables twice.
  lookups.erase(std::unique(lookups.begin(), lookups.end()), lookups.end());
  for (const std::uint16_t index : lookups) {
    if (index >= U16(lookupList)) continue;
    AddLookup(lookupList + U16(lookupList + 2 + index * 2u));
  }
}

void GposKerning::AddLookup(std::uint32_t lookup) {
  const std::uint16_t type = U16(lookup);
  const std::uint32_t count = U16(lookup + 4);
  for (std::uint32_t i = 0; i < count && subtables_.size() < kMaxSubtables; ++i) {
    std::uint32_t subtable = lookup + U16(lookup + 6 + i * 2);
    if (type == kExtension) {
      // An extension wraps another subtable: its second word names the real type, and its 32-bit
      // offset counts from the extension itself. Storing the target spares Adjustment from knowing
      // about extensions.
      if (U16(subtable + 2) != kPairAdjustment) continue;
      subtable += U32(subtable + 4);
    } else if (type != kPairAdjustment) {
      // The type belongs to the whole lookup, so no later subtable in it could qualify.
      return;
    }
    subtables_.push_back(subtable);
  }
}

// The first subtable that settles the pair wins. A format 1 subtable without this pair lets the
// search go on, while format 2 ends it once `left` is covered, even with a result of 0. Single
// pairs stored ahead of a class matrix therefore act as exceptions to it.
int GposKerning::Adjustment(std::uint16_t left, std::uint16_t right) const {
  for (const std::uint32_t subtable : subtables_) {
    const int coverageIndex = CoverageIndex(subtable + U16(subtable + 2), left);
    if (coverageIndex < 0) continue;
    const std::uint16_t format = U16(subtable);
    if (format == 2) return PairFormat2(subtable, left, right);
    int adjustment = 0;
    if (format == 1 && PairFormat1(subtable, coverageIndex, right, adjustment)) return adjustment;
  }
  return 0;
}

template <typename Order>
std::optional<std::uint32_t> GposKerning::FindRecord(std::uint32_t first, int count, int size,
                                                     Order order) const {
  // A count of 0 makes high -1 and skips the loop. The window shrinks on each pass, so unsorted
  // records can cause a miss but not an endless search.
  int low = 0;
  int high = count - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const auto record = static_cast<std::uint32_t>(first + middle * size);
    const int side = order(record);
    if (side == 0) return record;
    if (side < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return std::nullopt;
}

std::optional<std::uint32_t> GposKerning::FindRange(std::uint32_t first, int count,
                                                    std::uint16_t glyph) const {
  // Range records: first glyph, last glyph, then a value.
  return FindRecord(first, count, 6, [&](std::uint32_t range) {
    return glyph < U16(range) ? -1 : glyph > U16(range + 2) ? 1 : 0;
  });
}

int GposKerning::CoverageIndex(std::uint32_t coverage, std::uint16_t glyph) const {
  const std::uint16_t format = U16(coverage);
  const int count = U16(coverage + 2);
  if (format == 1) {
    const auto found = FindRecord(coverage + 4, count, 2, [&](std::uint32_t record) {
      return static_cast<int>(glyph) - U16(record);
    });
    // The index is the position in the glyph array: a hit at coverage + 10 is (10 - 4) / 2 = 3.
    return found ? static_cast<int>((*found - coverage - 4) / 2) : -1;
  }
  if (format == 2) {
    const auto range = FindRange(coverage + 4, count, glyph);
    // The range stores the index of its first glyph: for glyphs 40 to 50 starting at index 7,
    // glyph 43 gets 7 + 43 - 40 = 10.
    return range ? U16(*range + 4) + glyph - U16(*range) : -1;
  }
  return -1;
}

// A glyph that is not listed gets class 0, which is a real row or column of the matrix and not a
// failure.
int GposKerning::GlyphClass(std::uint32_t classDef, std::uint16_t glyph) const {
  const std::uint16_t format = U16(classDef);
  if (format == 1) {
    const std::uint16_t start = U16(classDef + 2);
    if (glyph < start || glyph - start >= U16(classDef + 4)) return 0;
    return U16(classDef + 6 + (glyph - start) * 2u);
  }
  if (format != 2) return 0;
  const auto range = FindRange(classDef + 4, U16(classDef + 2), glyph);
  return range ? U16(*range + 4) : 0;
}

bool GposKerning::PairFormat1(std::uint32_t subtable, int coverageIndex, std::uint16_t right,
                              int& adjustment) const {
  const std::uint16_t format1 = U16(subtable + 4);
  const std::uint16_t format2 = U16(subtable + 6);
  // Without this check, bytes after the offset array would be taken for a pair-set offset.
  if (coverageIndex >= U16(subtable + 8)) return false;
  const std::uint32_t pairSet = subtable + U16(subtable + 10 + coverageIndex * 2);
  // Both value records count towards the stride although only the first is read; formats 0x0004
  // and 0 give 2 + 2 + 0 = 4 bytes.
  const int recordSize = 2 + ValueRecordSize(format1) + ValueRecordSize(format2);
  const auto record = FindRecord(pairSet + 2, U16(pairSet), recordSize, [&](std::uint32_t at) {
    return static_cast<int>(right) - U16(at);
  });
  if (!record) return false;
  adjustment = ValueRecordXAdvance(*record + 2, format1);
  return true;
}

int GposKerning::PairFormat2(std::uint32_t subtable, std::uint16_t left,
                             std::uint16_t right) const {
  const std::uint16_t format1 = U16(subtable + 4);
  const std::uint16_t format2 = U16(subtable + 6);
  const int class1 = GlyphClass(subtable + U16(subtable + 8), left);
  const int class2 = GlyphClass(subtable + U16(subtable + 10), right);
  const int class1Count = U16(subtable + 12);
  const int class2Count = U16(subtable + 14);
  if (class1 >= class1Count || class2 >= class2Count) return 0;
  const int recordSize = ValueRecordSize(format1) + ValueRecordSize(format2);
  // Cells lie row by row, one row per left class: classes 2 and 3 with 5 columns give cell 2 * 5 +
  // 3 = 13, which at 2 bytes each is 26 bytes past the matrix start.
  const auto record =
      static_cast<std::uint32_t>(subtable + 16 + (class1 * class2Count + class2) * recordSize);
  return ValueRecordXAdvance(record, format1);
}

int GposKerning::ValueRecordXAdvance(std::uint32_t at, std::uint16_t format) const {
  if ((format & kXAdvance) == 0) return 0;
  // Fields come in bit order; XAdvance follows XPlacement and YPlacement when present.
  const int before = std::popcount(static_cast<unsigned>(format & (kXAdvance - 1)));
  // The cast restores the sign, so 0xFFCE is -50. With format 0x0005 one field comes first and the
  // read is at `at` + 2.
  return static_cast<std::int16_t>(U16(at + before * 2));
}

}  // namespace bp::text
