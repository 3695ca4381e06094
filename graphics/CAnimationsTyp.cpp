/*
 * Keeps an animation's steps as borrowed picture pointers and turns them into text and back in two
 * forms that share one header of name, brace, period and reference point. The indexed form stores
 * each step as a position in a shared picture vector, so that vector has to be there first and in
 * the same order when the text is read. The stream operators instead write every picture's file
 * and cut-out, and reading them makes the pictures through the engine the vector holds. Both
 * readers append to the steps already present, and both report failure through the stream's state.
 */
#include "graphics/CAnimationsTyp.h"

#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/CRechteck.h"
#include "foundation/KlammerListe.h"
#include "foundation/ZahlenTupel.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <ostream>

// Constant-initialised: no constructor runs at load time.
IFabrik * CAnimationsTyp::mpFabrik = nullptr;

// Built on the first call, so a type constructed while another file's statics are being
// initialised still finds the text ready.
const std::string & CAnimationsTyp::getAnimationsTypID()
{
  static const std::string text = "AnimationsTyp";
  return text;
}

CAnimationsTyp::CAnimationsTyp() : CPrototyp(getAnimationsTypID()), mSchritte(getGrafikEngine()) {}

// The step vector starts with the engine this object gets from getGrafikEngine(), not with the
// other vector's engine. For that reason the pointers are copied in the body: copying the vector
// as a whole would bring its engine along.
CAnimationsTyp::CAnimationsTyp(const CAnimationsTyp & anderer)
  : CPrototyp(anderer),
    AQuilbeckManagerKlient(anderer),
    mReferenzPunkt(anderer.mReferenzPunkt),
    mFrequenz(anderer.mFrequenz),
    mSchritte(getGrafikEngine()),
    mName(anderer.mName)
{
  mSchritte.assign(anderer.mSchritte.begin(), anderer.mSchritte.end());
}

CAnimationsTyp & CAnimationsTyp::operator=(const CAnimationsTyp & anderer) = default;

CAnimationsTyp::~CAnimationsTyp() = default;

void CAnimationsTyp::fuegeAnimationsSchrittZu(IGrafikObjekt & objekt) { mSchritte.push_back(&objekt); }

IGrafikObjekt * CAnimationsTyp::getGrafikObjekt(int n) const
{
  // The negative test must come before the cast below, where -1 would turn into a huge unsigned
  // index.
  if (n < 0 || n >= getAnzahlAnimationen())
    return nullptr;
  return mSchritte[static_cast<std::size_t>(n)];
}

bool CAnimationsTyp::operator==(const CAnimationsTyp & anderer) const
{
  // Compares addresses, not contents: two picture objects made from the same file and cut-out
  // count as different steps.
  return mFrequenz == anderer.mFrequenz &&
         static_cast<const std::vector<IGrafikObjekt *> &>(mSchritte) == anderer.mSchritte;
}

void CAnimationsTyp::schreibeKopf(std::ostream & aus) const
{
  aus << mName << std::endl << '{' << std::endl << mFrequenz << std::endl << mReferenzPunkt << std::endl;
}

bool CAnimationsTyp::liesKopf(std::istream & ein)
{
  // The name stands before the brace where a list holds several types; a file of one type may leave
  // it out.
  if (const int naechstes = schaueNaechstesZeichen(ein); naechstes != '{' && naechstes != std::char_traits<char>::eof() &&
                                                          !lesePflichtWort(ein, mName, "der Name der Animation"))
    return false;
  // Read into locals first, so that a header that breaks off leaves the period and the reference
  // point as they were. The name has no such buffer and may already have been replaced.
  std::uint32_t frequenz = 0;
  CFloatVektor2D referenzPunkt;
  if (!leseUngepruefteMarke(ein, '{', "die Animation") ||
      !leseZahlImBereich(ein, frequenz, 0, std::numeric_limits<std::uint32_t>::max(), "die Frequenz der Animation") ||
      !leseBildPunkt(ein, referenzPunkt, "der Bezugspunkt der Animation"))
    return false;
  mFrequenz = frequenz;
  mReferenzPunkt = referenzPunkt;
  return true;
}

CAnimationsTyp::TBildIndex CAnimationsTyp::bildIndex(const CGrafikObjektVector & gemeinsam)
{
  TBildIndex index;
  index.reserve(gemeinsam.size());
  // emplace leaves an existing key alone, so a picture that occurs twice keeps its first position:
  // for A, B, A the index holds A at 0 and B at 1.
  for (std::size_t i = 0; i < gemeinsam.size(); ++i)
    index.emplace(gemeinsam[i], i);
  return index;
}

bool CAnimationsTyp::speicher(std::ostream & aus, const CGrafikObjektVector & gemeinsam) const
{
  return speicher(aus, bildIndex(gemeinsam));
}

// With a shared vector A, B, C, the steps C, A, C are written as "2 0 2". When a step is missing,
// the header and the positions before it are already in the stream; only the failed state tells
// the caller that the text is incomplete.
bool CAnimationsTyp::speicher(std::ostream & aus, const TBildIndex & gemeinsam) const
{
  schreibeKopf(aus);
  aus << "  [" << std::endl;
  for (const IGrafikObjekt * schritt : mSchritte)
  {
    const auto stelle = gemeinsam.find(schritt);
    if (stelle == gemeinsam.end())
    {
      CLog::fehler("Animationstyp \"" + mName + "\": ein Schritt fehlt im gemeinsamen Bildervektor");
      aus.setstate(std::ios::failbit);
      return false;
    }
    aus << stelle->second << ' ';
  }
  aus << std::endl << "  ]" << std::endl << '}' << std::endl;
  return static_cast<bool>(aus);
}

bool CAnimationsTyp::lade(std::istream & ein, const CGrafikObjektVector & gemeinsam)
{
  // The steps held before reading. On failure the vector is cut back to this count: with 3 steps
  // present and "2 0 9" read against 5 pictures, two steps are appended, 9 is out of range, and 3
  // remain.
  const std::size_t vorher = mSchritte.size();
  const auto bild = [&]() {
    std::size_t index = 0;
    // The empty test has to stand first: with no pictures, size() - 1 would wrap around to the
    // largest value and let every position through.
    if (gemeinsam.empty() || !leseZahlImBereich(ein, index, 0, gemeinsam.size() - 1, "das Bild der Animation"))
    {
      // In the empty case no number was read, so the broken rule has to be reported here;
      // otherwise the number reader has dealt with it.
      if (gemeinsam.empty())
        verletzeLeseRegel(ein, "das Bild der Animation: der gemeinsame Bildervektor ist leer");
      return false;
    }
    // Refuses an empty slot, so that no null pointer gets in among the steps.
    if (gemeinsam[index] == nullptr)
    {
      verletzeLeseRegel(ein, "das Bild " + std::to_string(index) + " der Animation gibt es nicht");
      return false;
    }
    mSchritte.push_back(gemeinsam[index]);
    return true;
  };
  // The characters at bracket places are taken whatever they are; another than the conventional one
  // is named with its line.
  if (liesKopf(ein) && leseUngepruefteMarke(ein, '[', "die Bilder der Animation") &&
      leseEintraegeBisSchluss(ein, "die Bilder der Animation", bild, ']', "[{}") &&
      leseUngepruefteMarke(ein, '}', "die Animation"))
    return true;
  CLog::fehler("Animationstyp \"" + mName + "\": Eintrag unvollstaendig oder beschaedigt");
  mSchritte.resize(vorher);
  return false;
}

std::ostream & operator<<(std::ostream & aus, const CAnimationsTyp::CGrafikObjektVector & vektor)
{
  aus << "GrafikObjekte" << std::endl << '[' << std::endl;
  // A line end now and then: the readers of data files refuse lines past a megabyte, and a whole
  // data set's pictures in one line come near that.
  std::size_t aufDieserZeile = 0;
  for (const IGrafikObjekt * objekt : vektor)
  {
    // Every entry is dereferenced, so the vector must not hold null. A picture that occurs twice
    // is written twice.
    aus << objekt->getGrafikDateiName() << ' ' << objekt->getAusschnitt() << ' ';
    if (++aufDieserZeile == 1000)
    {
      aus << '\n';
      aufDieserZeile = 0;
    }
  }
  return aus << ']' << std::endl;
}

std::istream & operator>>(std::istream & ein, CAnimationsTyp::CGrafikObjektVector & vektor)
{
  // The label is any word and the opening bracket any character; others than the conventional ones
  // are named with their line.
  if (!leseUngeprueftesWort(ein, "GrafikObjekte", "die Bilderliste"))
    return ein;
  const bool ganz = leseUngepruefteMarke(ein, '[', "die Bilderliste") && leseEintraegeBisSchluss(
    ein, "die Bilderliste",
    [&]() {
      CDateiName datei;
      CRechteck ausschnitt;
      if (!(ein >> datei) || !leseBildAusschnitt(ein, ausschnitt, "der Bildausschnitt"))
        return false;
      if (vektor.getGrafikEngine() == nullptr)
      {
        CLog::fehler("Bildervektor: ohne Grafikmodul lassen sich keine Bilder machen");
        ein.setstate(std::ios::failbit);
        return false;
      }
      IGrafikObjekt & objekt = vektor.getGrafikEngine()->produziereGrafikObjektAusDatei(datei, 0, false, &ausschnitt);
      // The picture is to report the cut-out's size as its full-detail size, not that of the whole
      // file.
      objekt.setOriginalBreite(ausschnitt.getBreite());
      objekt.setOriginalHoehe(ausschnitt.getHoehe());
      vektor.push_back(&objekt);
      return true;
    },
    ']', "[{}");
  // Fails the stream whichever part went wrong. Pictures appended before that point stay in the
  // vector; unlike lade, nothing is taken back.
  if (!ganz)
    ein.setstate(std::ios::failbit);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CAnimationsTyp & typ)
{
  typ.schreibeKopf(aus);
  aus << typ.mSchritte;
  return aus << '}' << std::endl;
}

std::istream & operator>>(std::istream & ein, CAnimationsTyp & typ)
{
  if (typ.liesKopf(ein) && ein >> typ.mSchritte)
    leseUngepruefteMarke(ein, '}', "die Animation");
  return ein;
}
