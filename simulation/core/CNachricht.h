#pragma once

#include "simulation/NorveltAPI.h"

#include <iosfwd>
#include <string>
#include <vector>

// An in-game message: a line of text with the names of the sound, picture and video that go with
// it; an empty name stands for none. A plain value.
class NORVELT_API CNachricht
{
public:
  CNachricht() = default;
  // Note the order: text first, video last.
  CNachricht(std::string text, std::string sound, std::string bild, std::string video);
  CNachricht(const CNachricht &) = default;
  CNachricht & operator=(const CNachricht &) = default;
  virtual ~CNachricht() = default;

  std::string getText() const { return mText; }
  std::string getSound() const { return mSound; }
  std::string getBild() const { return mBild; }
  std::string getVideo() const { return mVideo; }

  bool operator==(const CNachricht & andere) const = default;

private:
  std::string mVideo;
  std::string mSound;
  std::string mBild;
  std::string mText;
};

// Debugging forms only, nothing reads them: "Nachricht(" picture, sound, text, video run together ")",
// and a list as "{" its messages "}".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CNachricht & nachricht);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const std::vector<CNachricht> & nachrichten);
