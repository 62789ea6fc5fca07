// Records one score of assets/music.

#include "Orchestra.h"
#include "Step.h"
#include "content/sounds/Flaws.h"
#include "content/sounds/music/ScoreReader.h"
#include "content/text/TextFile.h"
#include "engine/audio/SoundFile.h"

namespace tussle {

// The recording is checked against the score's length and loop before anything is written, so a
// flawed one leaves the output file as it was. The error names the score and the first flaw found.
void bakeStep(const std::vector<std::string>& arguments) {
  if (arguments.size() != 3) throw std::invalid_argument("Usage: tussle-bake-music SCORE.txt FONT.sf2 OUT.flac");
  const std::string& scoreFile = arguments[0];
  const Score score = readScore(readStatements(scoreFile));
  const Pcm recording = perform(score, arguments[1]);
  const std::vector<std::string> flaws = findFlaws(recording, score.length(), score.loop);
  if (!flaws.empty()) throw ContentError({scoreFile}, "the recording " + flaws.front());
  writeSoundFile(arguments[2], recording);
}

}  // namespace tussle
