#pragma once

#include "gui/framework/PavrinAPI.h"
#include "simulation/core/ANorveltManagerKlient.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class CAnimationsKettenGlied;

// One animation that every building of a type shows over its still picture: a chain of links played
// one after another, the pauses before and between them, and the conditions under which the chain
// may run (occupancy, animal quota, sabotage and spying, advertising, price level, shut-down, a
// click). It is read straight from a ".ggd" stream, either as "Animation:" (one link) or as
// "Animationskette:" (any number of links), and only describes: the chain player of each building
// decides what plays when.
//
// Text: an options block "< key sep value ... >" (optional), for a chain then "{" and per link its
// own options block and its animation type, then "}". Keys are matched without regard to case; an
// unknown key consumes no value. Seconds become frames at 25 per second, cut toward zero; yes/no is
// yes only for "ja", "Ja" and "JA".
//
// A chain that cannot play is refused when it is read (istGueltig false, with a log line): one
// without links, a link whose animation type has no frames or a frequency of 0, a pause range
// whose maximum lies below its minimum, a picture outside the data tree, or a text that breaks off.
class PAVRIN_API CGebaeudeTypAnimation : public ANorveltManagerKlient
{
public:
  enum class EForm
  {
    Einzeln, // "Animation:"
    Kette    // "Animationskette:"
  };

  // Which kinds of advertising count, in the order fitness, culture, scene, family.
  struct SWerbeArten
  {
    bool fitness = false;
    bool kultur = false;
    bool szene = false;
    bool familie = false;
  };

  // Reads the record that follows the item word.
  CGebaeudeTypAnimation(std::istream & ein, EForm form);
  CGebaeudeTypAnimation(const CGebaeudeTypAnimation &) = delete;
  CGebaeudeTypAnimation & operator=(const CGebaeudeTypAnimation &) = delete;
  ~CGebaeudeTypAnimation() override;

  bool istGueltig() const { return mGueltig; }

  const std::vector<std::unique_ptr<CAnimationsKettenGlied>> & getGlieder() const { return mGlieder; }
  int getMinimalePause() const { return mMinimalePause; }
  int getMaximalePause() const { return mMaximalePause; }
  bool getBasisBild() const { return mBasisBild; }
  bool getEndBild() const { return mEndBild; }
  float getMinimaleAuslastung() const { return mMinimaleAuslastung; }
  float getMaximaleAuslastung() const { return mMaximaleAuslastung; }
  float getMinimaleTierQuote() const { return mMinimaleTierQuote; }
  float getMaximaleTierQuote() const { return mMaximaleTierQuote; }
  bool getDurchAnklickenAktivieren() const { return mDurchAnklickenAktivieren; }
  bool getInBesitzerFarbeEinfaerben() const { return mInBesitzerFarbeEinfaerben; }

  bool getWerbungsBedingung() const { return mWerbungsBedingung; }
  bool getWerbungDurchBerater() const { return mWerbungDurchBerater; }
  const SWerbeArten & getWerbeArten() const { return mWerbeArten; }

  bool getPreisBedingung() const { return mPreisBedingung; }
  bool getPreisSenkenBerater() const { return mPreisSenkenBerater; }
  bool getPreisHebenBerater() const { return mPreisHebenBerater; }
  bool getPreisHoch() const { return mPreisHoch; }
  bool getPreisNormal() const { return mPreisNormal; }
  bool getPreisNiedrig() const { return mPreisNiedrig; }

  bool getStillegungsBedingung() const { return mStillegungsBedingung; }
  bool getStillegenBerater() const { return mStillegenBerater; }
  bool getStillgelegt() const { return mStillgelegt; }
  bool getAktivierenBerater() const { return mAktivierenBerater; }

  bool getSabotageBedingung() const { return mSabotageBedingung; }
  bool getSabotageDurchSpion() const { return mSabotageDurchSpion; }
  bool getSabotage() const { return mSabotage; }
  bool getSpionage() const { return mSpionage; }
  bool getSpionVerlaesst() const { return mSpionVerlaesst; }

  // Numbers the animation types of all links read; the module object sets it to 0 at its start.
  static int msAnimationsZaehler;

  // Seconds of the data files as drawn frames: 25 per second, cut toward zero.
  static int sekundenZuFrames(float sekunden);
  // A pause read in seconds or in frames, held to its range; false (and the stream failed) when not.
  static bool leseSekunden(std::istream & ein, int & frames, const std::string & was);
  static bool leseFrames(std::istream & ein, int & frames, const std::string & was);
  // "ja", "Ja" and "JA" only.
  static bool istJa(const std::string & wort);

private:
  void leseEinzeln(std::istream & ein);
  void leseKette(std::istream & ein);
  // Reads "< ... >" when it comes and hands every key to the handler after its separator.
  template <class F>
  static void leseOptionen(std::istream & ein, F behandle);
  // A key of the animation itself; false when the key is unknown (no value was read).
  bool setzeOption(const std::string & schluessel, std::istream & ein);
  // False for a name that is no option of a link.
  bool setzeGliedOption(CAnimationsKettenGlied & glied, const std::string & schluessel, std::istream & ein);
  static void leseSound(CAnimationsKettenGlied & glied, std::istream & ein);
  // Reads the link's animation type, registers it with the animation factory and lets the factory
  // produce the link's animation.
  void leseAnimationsTyp(std::istream & ein);
  void pruefe(std::istream & ein);
  void lehneAb(const std::string & grund);

  std::vector<std::unique_ptr<CAnimationsKettenGlied>> mGlieder; // playing order
  int mMinimalePause = 0; // frames
  int mMaximalePause = 0; // frames; 0: no pause
  bool mBasisBild = false;
  bool mEndBild = false;
  float mMinimaleAuslastung = 0.0f;   // percent
  float mMaximaleAuslastung = 100.0f; // percent
  float mMinimaleTierQuote = 0.0f;    // percent
  float mMaximaleTierQuote = 100.0f;  // percent
  bool mDurchAnklickenAktivieren = false;
  bool mInBesitzerFarbeEinfaerben = false;
  bool mWerbungsBedingung = false;
  bool mWerbungDurchBerater = false;
  SWerbeArten mWerbeArten;
  bool mPreisBedingung = false;
  bool mPreisSenkenBerater = false;
  bool mPreisHebenBerater = false;
  bool mPreisHoch = false;
  bool mPreisNormal = false;
  bool mPreisNiedrig = false;
  bool mStillegungsBedingung = false;
  bool mStillegenBerater = false;
  bool mStillgelegt = false;
  bool mAktivierenBerater = false;
  bool mSabotageBedingung = false;
  bool mSabotageDurchSpion = false;
  bool mSabotage = false;
  bool mSpionage = false;
  bool mSpionVerlaesst = false;
  bool mGueltig = true;
};
