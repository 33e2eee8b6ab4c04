#pragma once
// Pair kerning read from an OpenType GPOS table ("kern" feature, pair-adjustment lookups).
// Our fonts keep their kerning there rather than in the old "kern" table. Every read is
// bounds-checked: a damaged table gives wrong or no kerning, never a crash.

#include <cstdint>
#include <optional>
#include <vector>

namespace bp::text {

class GposKerning {
 public:
  GposKerning() = default;
  explicit GposKerning(std::vector<std::uint8_t> table);

  bool Empty() const { return subtables_.empty(); }
  // Change of the left glyph's advance, in font units, when `right` follows it.
  int Adjustment(std::uint16_t left, std::uint16_t right) const;

 private:
  std::uint16_t U16(std::uint32_t at) const;
  std::uint32_t U32(std::uint32_t at) const;
  void CollectKernSubtables();
  void AddLookup(std::uint32_t lookup);
  // Binary search over `count` sorted records of `size` bytes from `first`; `order` of a
  // record is negative when the wanted one lies before it, positive after, 0 on it.
  template <typename Order>
  std::optional<std::uint32_t> FindRecord(std::uint32_t first, int count, int size,
                                          Order order) const;
  std::optional<std::uint32_t> FindRange(std::uint32_t first, int count, std::uint16_t glyph) const;
  int CoverageIndex(std::uint32_t coverage, std::uint16_t glyph) const;
  int GlyphClass(std::uint32_t classDef, std::uint16_t glyph) const;
  bool PairFormat1(std::uint32_t subtable, int coverageIndex, std::uint16_t right,
                   int& adjustment) const;
  int PairFormat2(std::uint32_t subtable, std::uint16_t left, std::uint16_t right) const;
  int ValueRecordXAdvance(std::uint32_t at, std::uint16_t format) const;

  std::vector<std::uint8_t> table_;
  std::vector<std::uint32_t> subtables_;  // pair-adjustment subtables, absolute offsets
};

}  // namespace bp::text
