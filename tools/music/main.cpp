// Run by the build: records one score of assets/music.

#include <fmt/core.h>

#include "Orchestra.h"
#include "content/sounds/Flaws.h"
#include "content/sounds/music/ScoreReader.h"
#include "content/text/TextFile.h"
#include "engine/audio/SoundFile.h"

// Reads the score, performs it with the given font and checks the recording against the score's
// length and loop before writing. A flawed recording throws first, so no output is written for it.
// Bad usage returns 2, a caught exception 1.
int main(int argc, char** argv) {
  using namespace tussle;
  if (argc != 4) {
    fmt::print(stderr, "Usage: tussle-record SCORE.txt FONT.sf2 OUT.flac\n");
    return 2;
  }
  try {
    const Score score = readScore(readStatements(argv[1]));
    const Pcm recording = perform(score, argv[2]);
    const std::vector<std::string> flaws = findFlaws(recording, score.length(), score.loop);
    if (!flaws.empty()) throw ContentError({argv[1]}, "the recording " + flaws.front());
    writeSoundFile(argv[3], recording);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
