/*
 * Parses small scores written as text and checks the notes, then mixes and masters some of them
 * and measures the sound. The parser tests compare beats, pitches, strengths and error lines with
 * values worked out by hand. The render tests pass parsed scores to the mixer with a pure tone as
 * the instrument, so that pitch can be read by counting zero crossings. Most scores run at 60
 * beats a minute on a grid of one beat, which makes a cell, a beat and a second the same length.
 */
#include "tools/score.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/score_render.h"

namespace tools {
namespace {

using ::testing::HasSubstr;

constexpr double kRate = kSynthSamplesPerSecond;

/// One voice `v` on an instrument the test gives, one beat a cell, four beats a bar.
std::string OneVoice(const std::string& body, const std::string& settings = "humanize=0") {
  return "tempo 60\nbar 4\ngrid 1\nvoice v tone " + settings + "\n" + body;
}

std::vector<ScoreNote> NotesOf(const std::string& score) {
  return ParseScore(score).voices[0].notes;
}

TEST(Score, ReadsNotesHoldsRestsChordsAndGroups) {
  const auto notes =
      NotesOf(OneVoice("pattern a\nv | A4 - C5+E5 . | {D5 (D5) Eb5} X D5! x |\nplay a\n"));
  struct Expected {
    double beat, beats, hertz, velocity;
  };
  // A dash lengthens the note before it, + stacks notes on one beat, and braces split a single
  // cell evenly, here into thirds. The plain strength is 0.7; parentheses multiply it by 0.45, and
  // a capital X or a ! by 1.4.
  const Expected expected[] = {{0, 2, 440, 0.7},
                               {2, 1, 523.25, 0.7},
                               {2, 1, 659.26, 0.7},
                               {4, 1 / 3., 587.33, 0.7},
                               {4 + 1 / 3., 1 / 3., 587.33, 0.7 * 0.45},
                               {4 + 2 / 3., 1 / 3., 622.25, 0.7},
                               {5, 1, 0, 0.7 * 1.4},
                               {6, 1, 587.33, 0.7 * 1.4},
                               {7, 1, 0, 0.7}};
  ASSERT_EQ(notes.size(), std::size(expected));
  for (std::size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(notes[i].beat, expected[i].beat, 1e-9);
    EXPECT_NEAR(notes[i].beats, expected[i].beats, 1e-9);
    // A hit written x or X has no pitch, which the table shows as 0.
    EXPECT_NEAR(notes[i].hertz.value_or(0), expected[i].hertz, 0.01);
    EXPECT_NEAR(notes[i].velocity, expected[i].velocity, 1e-9);
  }
}

TEST(Score, NamesNotesInEqualTemperamentFromA440) {
  const std::pair<const char*, double> names[] = {
      {"A4", 440},      {"A5", 880},      {"C4", 261.626}, {"Eb5", 622.254},
      {"D#5", 622.254}, {"Bb3", 233.082}, {"G0", 24.4997}, {"B9", 15804.3}};
  for (const auto& [name, hertz] : names) {
    // The tolerance is 0.1 percent, while neighbouring semitones lie about 6 percent apart, so a
    // note off by one semitone fails.
    EXPECT_NEAR(NoteHertz(name).value_or(0), hertz, 0.001 * hertz) << name;
  }
  // A name needs a capital letter from A to G, at most one accidental and a single octave digit.
  for (const char* wrong : {"H4", "A", "A10", "Ab", "a4", "A#b4", "A-1", "4"}) {
    EXPECT_FALSE(NoteHertz(wrong)) << wrong;
  }
}

TEST(Score, PlaysPatternsInTurnAndRepeatsAShortPartToFillItsPattern) {
  const auto score = ParseScore(
      "tempo 60\ngrid 1\nvoice v tone\nvoice w tone\n"
      "pattern a\nv | x . . . | x . . . |\nw . x\n"
      "pattern b\nv | . . x . |\n"
      "play a b*2\n");
  // Pattern a lasts two bars and b one bar played twice: 8 + 4 + 4 beats.
  EXPECT_EQ(score.loopBeats, 16);
  std::vector<double> beats;
  for (const auto& note : score.voices[0].notes) beats.push_back(note.beat);
  // The second bar of a begins at beat 4, and the two turns of b at 8 and 12, so its third cell
  // falls on 10 and 14.
  EXPECT_EQ(beats, (std::vector<double>{0, 4, 10, 14}));
  beats.clear();
  for (const auto& note : score.voices[1].notes) beats.push_back(note.beat);
  // The two cells of w repeat four times to fill the eight beats of a. Pattern b has no line for
  // w, so it stays silent there.
  EXPECT_EQ(beats, (std::vector<double>{1, 3, 5, 7}));
}

TEST(Score, AHairpinRampsTheStrengthToTheNextMark) {
  const auto notes = NotesOf(OneVoice("pattern a\nv p < x x x x! | f x > x x x | pp\nplay a\n"));
  const double p = 0.42, f = 0.85, pp = 0.3;
  // The ramp runs over the cells between the marks: four beats from p to f add 0.1075 a beat. An
  // accent multiplies the ramped value, so the fourth note is 0.7425 * 1.4, which may pass 1. The
  // closing pp takes up no cell and only gives the second ramp its target.
  const double expected[] = {
      p, p + (f - p) / 4,  p + (f - p) / 2,     (p + 3 * (f - p) / 4) * 1.4, f,
      f, f + (pp - f) / 3, f + 2 * (pp - f) / 3};
  ASSERT_EQ(notes.size(), std::size(expected));
  for (std::size_t i = 0; i < notes.size(); ++i) EXPECT_NEAR(notes[i].velocity, expected[i], 1e-9);
}

TEST(Score, ASlideStartsFromTheNoteBefore) {
  const auto notes = NotesOf(OneVoice("pattern a\nv | D5 ~A5 . ~G5 |\nplay a\n"));
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_FALSE(notes[0].slideFromHertz);
  EXPECT_NEAR(notes[1].slideFromHertz.value_or(0), 587.33, 0.01);
  // The rest between them does not break the slide: G5 still starts from A5 at 880 Hz.
  EXPECT_NEAR(notes[2].slideFromHertz.value_or(0), 880, 0.01);
}

TEST(Score, AMistakeNamesItsLine) {
  struct Case {
    std::string score;
    int line;
    const char* says;
  };
  const std::string top = "tempo 60\ngrid 1\nvoice v tone\nvoice w tone\n";
  const std::string bar = "pattern a\nv | x x x x |\n";
  const Case cases[] = {
      {top + "pattern a\nv | x x x |\nplay a\n", 6, "holds 3 cells"},
      {top + "pattern a\nv | x x x x | x\nplay a\n", 5, "1.25 bars"},
      {top + "pattern a\nv | x x x x | x x x x | x x x x |\nw | x x x x | x x x x |\nplay a\n", 7,
       "do not fill"},
      {top + "pattern a\nv | x x x x |\nw | mf |\nplay a\n", 7, "no cells"},
      {top + "pattern a\nv | x H4 x x |\nplay a\n", 6, "H4"},
      {top + "pattern a\nv | - x x x |\nplay a\n", 6, "a - needs"},
      {top + "pattern a\nv | x ~A4 x x |\nplay a\n", 6, "~"},
      {top + "pattern a\nv | p < x x x x |\nplay a\n", 6, "hairpin"},
      {top + "pattern a\nv | f < x x x p x |\nplay a\n", 6, "louder"},
      {top + "pattern a\nv | x { x x x x |\nplay a\n", 6, "{"},
      {top + "pattern a\nu | x x x x |\nplay a\n", 6, "no voice or keyword u"},
      {top + "v | x x x x |\n", 5, "inside a pattern"},
      {top + bar + "play a b\n", 7, "no pattern b"},
      {top + bar + "play a*1.5\n", 7, "whole number"},
      {top + bar, 1, "play"},
      {"grid 1\nvoice v tone\n" + bar + "play a\n", 1, "tempo"},
      {"tempo fast\n", 1, "not fast"},
      {"tempo 60\ngrid 1/2/3\n", 2, "not 1/2/3"},
      {top + "voice v tone\n", 5, "second voice"},
      {top + "voice u tone loud=1\n", 5, "unknown setting loud"},
      {top + "voice p tone\n", 5, "cannot be called p"},
      {top + bar + "grid 1/2\n", 7, "before the first pattern"},
      {"tempo 60\nbar 3\ngrid 2\n\npattern a\n", 5, "whole number of grid cells"},
  };
  for (const auto& [score, line, says] : cases) {
    SCOPED_TRACE(score);
    try {
      ParseScore(score);
      // Reached only if the parser accepts the score. An exception of another type passes the
      // handler below and fails the test as well.
      ADD_FAILURE() << "no error";
    } catch (const ScoreError& error) {
      EXPECT_EQ(error.Line(), line);
      EXPECT_THAT(error.what(), HasSubstr("line " + std::to_string(line) + ": "));
      EXPECT_THAT(error.what(), HasSubstr(says));
    }
  }
}

/// A pure tone at A4 that rings on for `decay` seconds after it is let go.
Instrument Tone(double decay = 0.05) {
  Layer layer;
  // Equal start and end pitches keep the tone steady, so that its zero crossings give its
  // frequency.
  layer.pitch = layer.pitchEnd = 440;
  layer.glide = 0.001;
  layer.attack = 0.005;
  layer.decay = decay;
  layer.held = true;
  return {440, 0.08, {layer}};
}

StereoMix Mix(const std::string& score, const Instrument& instrument = Tone()) {
  // Each voice gets the same instrument, whatever name the score gives it.
  return MixScore(ParseScore(score), [&](const std::string&) { return instrument; });
}

/// Upward zero crossings of the left side from `from` to `to` seconds.
int Crossings(const StereoMix& mix, double from, double to) {
  int crossings = 0;
  // Starting one sample late keeps i - 1 in range when `from` is 0. A sample of exactly 0 counts
  // as below, so a crossing that lands on it is counted once.
  for (auto i = static_cast<std::size_t>(from * kRate) + 1; i < to * kRate; ++i) {
    crossings += mix.left[i - 1] <= 0 && mix.left[i] > 0;
  }
  return crossings;
}

TEST(ScoreRender, PlaysEachNoteAtItsTimeAndPitch) {
  const auto mix = Mix(OneVoice("pattern a\nv | . A5 - . |\nplay a\n"));
  ASSERT_EQ(mix.left.size(), 4 * 44100u);
  const auto loudest = [&](double from, double to) {
    return *std::max_element(mix.left.begin() + static_cast<std::ptrdiff_t>(from * kRate),
                             mix.left.begin() + static_cast<std::ptrdiff_t>(to * kRate));
  };
  // The note starts at one second, and the mix before it must be exactly zero, not merely quiet.
  EXPECT_EQ(loudest(0, 0.999), 0);
  EXPECT_GT(loudest(1, 3), 0.3);
  // The note is let go at three seconds; by 3.6 the short decay has long died away.
  EXPECT_LT(loudest(3.6, 4), 1e-4);
  // The instrument is tuned to 440 Hz, so 880 crossings in one second show that it was transposed
  // up an octave for A5.
  EXPECT_NEAR(Crossings(mix, 1.5, 2.5), 880, 1);
}

TEST(ScoreRender, WhatRingsPastTheEndSoundsAtTheStart) {
  // The last note rings for a second after the loop ends, and the room for longer still.
  const auto mix = Mix(
      OneVoice("reverb 2\npattern a\nv | . . . A4 |\nplay a\n", "reverb=0.5 humanize=0"), Tone(1));
  const auto& left = mix.left;
  EXPECT_GT(std::abs(*std::max_element(left.begin(), left.begin() + 4410)), 0.1);
  // Half a second of 440 Hz has 220 upward crossings.
  EXPECT_NEAR(Crossings(mix, 0.1, 0.6), 220, 2);
  // Across the seam the tone runs on as smoothly as anywhere: no step bigger than a sine's.
  double largestStep = 0;
  for (std::size_t i = 1; i < left.size(); ++i) {
    largestStep = std::max(largestStep, std::abs(left[i] - left[i - 1]));
  }
  EXPECT_LE(std::abs(left.front() - left.back()), largestStep);
  // A silent mix would pass the seam check with 0 <= 0; this rules that out.
  EXPECT_GT(largestStep, 0.01);
}

TEST(ScoreRender, MastersToTheLevelUnlessThatPassesThePeak) {
  const std::string notes = "pattern a\nv | A4 - - - |\nplay a\n";
  const auto rms = [](const std::vector<std::int16_t>& samples) {
    double power = 0;
    for (const double sample : samples) power += sample * sample;
    return 20 * std::log10(std::sqrt(power / static_cast<double>(samples.size())) / INT16_MAX);
  };
  const auto master = [&](const std::string& top) {
    // The same text is parsed here and again inside Mix, so the master settings and the sound
    // belong to one score.
    const auto score = ParseScore(top + OneVoice(notes));
    return MasterScore(score, Mix(top + OneVoice(notes)));
  };
  EXPECT_NEAR(rms(master("level -30\npeak 1\n")), -30, 0.05);
  const auto capped = master("level -3\npeak 0.5\n");
  EXPECT_NEAR(std::ranges::max(capped), 0.5 * INT16_MAX, 2);
  // The peak limit wins over the level: a sine that peaks at 0.5 has an RMS near -9 dB, well short
  // of the -3 asked for.
  EXPECT_LT(rms(capped), -8);
}

TEST(ScoreRender, AVoiceWhoseInstrumentFailsNamesItsLine) {
  const auto score = ParseScore("tempo 60\ngrid 1\n\nvoice v koto\npattern a\nv x . . .\nplay a\n");
  try {
    // The mixer turns the loader's plain exception into a ScoreError that carries the voice's line
    // and puts the instrument's name before the message.
    MixScore(score, [](const std::string&) -> Instrument { throw std::runtime_error("no file"); });
    ADD_FAILURE() << "no error";
  } catch (const ScoreError& error) {
    EXPECT_EQ(error.Line(), 4);
    EXPECT_THAT(error.what(), HasSubstr("koto: no file"));
  }
}

}  // namespace
}  // namespace tools
