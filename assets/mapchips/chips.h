#pragma once

#include "assets/mapchips/ground.h"

// One painter for each look a chip can have; assets/mapchips/sheet.cpp says which chip is which.
namespace mapchips {

// Grounds, which repeat every chip.
Paint Grass(float x, float y, int variant);
Paint Water(float x, float y);
Paint Earth(float x, float y);
Paint Lane(float x, float y, int variant);
Paint Flagstones(float x, float y, int variant);
Paint Gravel(float x, float y, int variant);
Paint Snow(float x, float y, int variant);
Paint SnowTrail(float x, float y);
Paint Ice(float x, float y);
Paint FrostGrass(float x, float y, int variant);
Paint Scree(float x, float y);
Paint Thicket(float x, float y, int variant);
Paint MountainRock(float x, float y);
Paint Cliff(float x, float y, int variant);
Paint SnowPines(float x, float y, int variant);
Paint StoneWall(float x, float y);

// Things on a ground.
Paint Reeds(float x, float y);
/// `side` -1 for the west rail, 1 for the east rail, 0 for the deck between.
Paint Bridge(float x, float y, int side);
Paint Lantern(float x, float y);
Paint GravelLantern(float x, float y);
Paint SnowLantern(float x, float y);
Paint Well(float x, float y);
Paint Crates(float x, float y);
Paint ToriiPost(float x, float y);
Paint SnowToriiPost(float x, float y);
Paint Bush(float x, float y);
Paint OfferingBox(float x, float y);
Paint Rock(float x, float y);
Paint SnowRock(float x, float y);
Paint Stump(float x, float y);

// Front pieces: columns and rows of a shape several cells large.
Paint RoofPiece(float x, float y, int column, int row, bool snowy);
Paint CrownPiece(float x, float y, int column, int row, bool pine);
Paint BeamPiece(float x, float y, int piece, bool snowy, bool runsDown);

}  // namespace mapchips
