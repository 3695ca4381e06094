#include "graphics/CAnimationsTyp.h"

#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/CRechteck.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"

#include <algorithm>
#include <istream>
#include <ostream>

// Constant-initialised: no constructor runs at load time.
IFabrik * CAnimationsTyp::mpFabrik = nullptr;

const std::string & CAnimationsTyp::getAnimationsTypID()
{
  static const std::string text = "AnimationsTyp";
  return text;
}

CAnimationsTyp::CAnimationsTyp() : CPrototyp(getAnimationsTypID()), mSchritte(getGrafikEngine()) {}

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
  if (n < 0 || n >= getAnzahlAnimationen())
    return nullptr;
  return mSchritte[static_cast<std::size_t>(n)];
}

bool CAnimationsTyp::operator==(const CAnimationsTyp & anderer) const
{
  return mFrequenz == anderer.mFrequenz &&
         static_cast<const std::vector<IGrafikObjekt *> &>(mSchritte) == anderer.mSchritte;
}

void CAnimationsTyp::schreibeKopf(std::ostream & aus) const
{
  aus << mName << std::endl << '{' << std::endl << mFrequenz << std::endl << mReferenzPunkt << std::endl;
}

void CAnimationsTyp::liesKopf(std::istream & ein)
{
  char zeichen = 0;
  if (ein >> zeichen)
  {
    ein.unget();
    if (zeichen != '{')
      ein >> mName;
  }
  ein >> zeichen; // the opening brace
  ein >> mFrequenz >> mReferenzPunkt;
}

CAnimationsTyp::TBildIndex CAnimationsTyp::bildIndex(const CGrafikObjektVector & gemeinsam)
{
  TBildIndex index;
  index.reserve(gemeinsam.size());
  for (std::size_t i = 0; i < gemeinsam.size(); ++i)
    index.emplace(gemeinsam[i], i);
  return index;
}

bool CAnimationsTyp::speicher(std::ostream & aus, const CGrafikObjektVector & gemeinsam) const
{
  return speicher(aus, bildIndex(gemeinsam));
}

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
  const std::size_t vorher = mSchritte.size();
  liesKopf(ein);
  char zeichen = 0;
  ein >> zeichen; // the opening bracket
  ein >> zeichen;
  while (ein && zeichen != ']')
  {
    ein.unget();
    std::int32_t index = -1;
    if (!(ein >> index))
      break;
    if (index < 0 || static_cast<std::size_t>(index) >= gemeinsam.size() || gemeinsam[static_cast<std::size_t>(index)] == nullptr)
    {
      CLog::fehler("Animationstyp \"" + mName + "\": Bild " + std::to_string(index) + " gibt es nicht (" +
                   std::to_string(gemeinsam.size()) + " Bilder)");
      ein.setstate(std::ios::failbit);
      break;
    }
    mSchritte.push_back(gemeinsam[static_cast<std::size_t>(index)]);
    ein >> zeichen;
  }
  ein >> zeichen; // the closing brace
  if (ein)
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
  std::string bezeichnung;
  char zeichen = 0;
  ein >> bezeichnung;
  ein >> zeichen; // the opening bracket
  while (ein >> zeichen && zeichen != ']')
  {
    ein.unget();
    CDateiName datei;
    CRechteck ausschnitt;
    if (!(ein >> datei >> ausschnitt))
      break;
    if (vektor.getGrafikEngine() == nullptr)
    {
      CLog::fehler("Bildervektor: ohne Grafikmodul lassen sich keine Bilder machen");
      ein.setstate(std::ios::failbit);
      break;
    }
    IGrafikObjekt & objekt = vektor.getGrafikEngine()->produziereGrafikObjektAusDatei(datei, 0, false, &ausschnitt);
    objekt.setOriginalBreite(ausschnitt.getBreite());
    objekt.setOriginalHoehe(ausschnitt.getHoehe());
    vektor.push_back(&objekt);
  }
  if (!ein)
    CLog::fehler("Bildervektor: der Text endet oder bricht vor \"]\" ab; " + std::to_string(vektor.size()) +
                 " Bilder gelesen");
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
  typ.liesKopf(ein);
  ein >> typ.mSchritte;
  char zeichen = 0;
  ein >> zeichen; // the closing brace
  return ein;
}
