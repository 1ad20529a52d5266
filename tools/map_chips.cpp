/*
 * Ties the chip names that map sources use to the indices of the chips drawn for them. Each
 * constant holds the indices of one family, the join lists name the grounds an edged family meets
 * without an edge, and one table gathers both under the family's name. ChipFamilies hands out the
 * whole table, FindChipFamily a single row of it. The table and its arrays last as long as the
 * program, so the spans and pointers given out stay valid.
 */
#include "tools/map_chips.h"

#include <array>

namespace tools {
namespace {

// An array as long as its argument list. The constants below are named copies with static storage,
// which the table needs: a span holds just a pointer and a length and would dangle over a
// temporary.
template <int... I>
constexpr std::array<int, sizeof...(I)> kChips{I...};

constexpr auto kVoid = kChips<0>;
// A repeated index takes a larger share of the cells, since the map compiler picks a slot of the
// list by a hash of the cell. Grass has four slots: two hold chip 1, one chip 2 and one chip 3.
constexpr auto kGrass = kChips<1, 1, 2, 3>;
constexpr auto kReeds = kChips<4>;
// Front chips over grass.
constexpr auto kRoofNorthWest = kChips<5>, kRoofNorth = kChips<6>, kRoofNorthEast = kChips<7>;
constexpr auto kRoofSouthWest = kChips<8>, kRoofSouth = kChips<9>, kRoofSouthEast = kChips<10>;
constexpr auto kCrownNorthWest = kChips<11>, kCrownNorthEast = kChips<12>;
constexpr auto kCrownSouthWest = kChips<13>, kCrownSouthEast = kChips<14>;
constexpr auto kToriiNorth = kChips<15>, kToriiMiddle = kChips<16>, kToriiSouth = kChips<17>;
// Ground.
constexpr auto kThicket = kChips<18, 19>;
constexpr auto kLane = kChips<20, 21>;
constexpr auto kBridge = kChips<22>, kBridgeWest = kChips<23>, kBridgeEast = kChips<24>;
constexpr auto kLantern = kChips<25>;
constexpr auto kStoneWall = kChips<28>;
constexpr auto kWell = kChips<29>;
constexpr auto kFlagstone = kChips<30, 31>;
constexpr auto kGravel = kChips<32, 33>;
constexpr auto kToriiPost = kChips<34>;
constexpr auto kGravelLantern = kChips<35>;
constexpr auto kBush = kChips<36>;
constexpr auto kOfferingBox = kChips<37>;
constexpr auto kRock = kChips<38>;
constexpr auto kStump = kChips<39>;
constexpr auto kSnow = kChips<40, 40, 54, 55>;
// Front chips over snow.
constexpr auto kSnowRoofNorthWest = kChips<41>, kSnowRoofNorth = kChips<42>;
constexpr auto kSnowRoofNorthEast = kChips<43>, kSnowRoofSouthWest = kChips<44>;
constexpr auto kSnowRoofSouth = kChips<45>, kSnowRoofSouthEast = kChips<46>;
constexpr auto kPineNorthWest = kChips<47>, kPineNorthEast = kChips<48>;
constexpr auto kPineSouthWest = kChips<49>, kPineSouthEast = kChips<50>;
constexpr auto kSnowToriiWest = kChips<51>, kSnowToriiMiddle = kChips<52>;
constexpr auto kSnowToriiEast = kChips<53>;
// Ground.
constexpr auto kCliff = kChips<56, 57>;
constexpr auto kMountainRock = kChips<58>;
constexpr auto kScree = kChips<59>;
constexpr auto kSnowPines = kChips<60, 61>;
constexpr auto kSnowLantern = kChips<62>;
constexpr auto kFrostGrass = kChips<63, 63, 63, 64>;
constexpr auto kSnowRock = kChips<65>;
constexpr auto kSnowToriiPost = kChips<66>;
constexpr auto kCrate = kChips<26>;

// The edged grounds give one index, the first of a run of 20. ChipAt adds 1 to 15 for differing
// sides or 16 to 19 for a corner, so water covers 100 to 119 and the next run can start at 120.
constexpr auto kWaterEdges = kChips<chip_index::Water>;
constexpr auto kEarthEdges = kChips<chip_index::Earth>;
constexpr auto kPavingEdges = kChips<chip_index::Paving>;
constexpr auto kSnowTrailEdges = kChips<chip_index::SnowTrail>;
constexpr auto kIceEdges = kChips<chip_index::Ice>;
constexpr auto kFrostEdges = kChips<chip_index::Frost>;

// Spell these as in kFamilies: a name that matches no family raises no error, and the edge is
// simply drawn. A join works one way, for the family that lists it; the bridges have no edges and
// so need no list in return.
constexpr std::string_view kWaterJoins[] = {"bridge", "bridge-west", "bridge-east"};
constexpr std::string_view kEarthJoins[] = {"bridge", "bridge-west", "bridge-east",
                                            "well",   "lane",        "crate"};
constexpr std::string_view kPavingJoins[] = {"offering-box"};
constexpr std::string_view kFrostJoins[] = {"frost-grass", "scree", "mountain-rock", "rock"};

constexpr ChipFamily kFamilies[] = {
    {"void", kVoid},
    {"grass", kGrass},
    {"reeds", kReeds},
    {"roof-nw", kRoofNorthWest},
    {"roof-n", kRoofNorth},
    {"roof-ne", kRoofNorthEast},
    {"roof-sw", kRoofSouthWest},
    {"roof-s", kRoofSouth},
    {"roof-se", kRoofSouthEast},
    {"crown-nw", kCrownNorthWest},
    {"crown-ne", kCrownNorthEast},
    {"crown-sw", kCrownSouthWest},
    {"crown-se", kCrownSouthEast},
    {"torii-north", kToriiNorth},
    {"torii-middle", kToriiMiddle},
    {"torii-south", kToriiSouth},
    {"thicket", kThicket},
    {"lane", kLane},
    {"bridge", kBridge},
    {"bridge-west", kBridgeWest},
    {"bridge-east", kBridgeEast},
    {"lantern", kLantern},
    {"stone-wall", kStoneWall},
    {"well", kWell},
    {"flagstone", kFlagstone},
    {"gravel", kGravel},
    {"torii-post", kToriiPost},
    {"gravel-lantern", kGravelLantern},
    {"bush", kBush},
    {"offering-box", kOfferingBox},
    {"rock", kRock},
    {"stump", kStump},
    {"snow", kSnow},
    {"snow-roof-nw", kSnowRoofNorthWest},
    {"snow-roof-n", kSnowRoofNorth},
    {"snow-roof-ne", kSnowRoofNorthEast},
    {"snow-roof-sw", kSnowRoofSouthWest},
    {"snow-roof-s", kSnowRoofSouth},
    {"snow-roof-se", kSnowRoofSouthEast},
    {"pine-nw", kPineNorthWest},
    {"pine-ne", kPineNorthEast},
    {"pine-sw", kPineSouthWest},
    {"pine-se", kPineSouthEast},
    {"snow-torii-west", kSnowToriiWest},
    {"snow-torii-middle", kSnowToriiMiddle},
    {"snow-torii-east", kSnowToriiEast},
    {"cliff", kCliff},
    {"mountain-rock", kMountainRock},
    {"scree", kScree},
    {"snow-pines", kSnowPines},
    {"snow-lantern", kSnowLantern},
    {"frost-grass", kFrostGrass},
    {"snow-rock", kSnowRock},
    {"snow-torii-post", kSnowToriiPost},
    {"crate", kCrate},
    {"water", kWaterEdges, true, kWaterJoins},
    {"earth", kEarthEdges, true, kEarthJoins},
    {"paving", kPavingEdges, true, kPavingJoins},
    {"snow-trail", kSnowTrailEdges, true},
    {"ice", kIceEdges, true},
    {"frost", kFrostEdges, true, kFrostJoins},
};

}  // namespace

std::span<const ChipFamily> ChipFamilies() { return kFamilies; }

// Matches the exact name, case included, and stops at the first hit, so a second row with the same
// name would never be found. The pointer leads into the table itself; IsSameGround relies on that
// when it compares families by address.
const ChipFamily* FindChipFamily(std::string_view name) {
  for (const ChipFamily& family : kFamilies) {
    if (family.name == name) return &family;
  }
  return nullptr;
}

}  // namespace tools
