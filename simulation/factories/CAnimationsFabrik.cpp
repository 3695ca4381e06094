#include "simulation/factories/CAnimationsFabrik.h"

#include "foundation/CDatei.h"
#include "foundation/GanzeDatei.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/DauerhaftSchreiben.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "graphics/CAnimationTonAbspielStrategieTueNichts.h"
#include "graphics/CAnimationsFrameListe.h"
#include "graphics/IGrafikObjekt.h"
#include "simulation/factories/CAnimationTonStrategieManager.h"
#include "simulation/factories/CMotion.h"
#include "simulation/factories/CMotionFabrik.h"
#include "simulation/factories/CMotionMaker.h"
#include "simulation/factories/CMotionTyp.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <istream>
#include <locale>
#include <ostream>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

namespace
{
const char * const ckFlagNeu = "FussgaengerLaufenInDieHaeuser";
// Far above any rail-type file, list or definition of the game.
constexpr std::size_t mcMaxQuellBytes = 64u * 1024u * 1024u;

// 64-bit FNV-1a: the stamp only has to notice a change, not resist a forger.
void mischeEin(std::uint64_t & wert, const std::string & text)
{
  for (unsigned char c : text)
  {
    wert ^= c;
    wert *= 0x100000001B3ull;
  }
  wert ^= 0xFF;
  wert *= 0x100000001B3ull;
}

void mischeDateiEin(std::uint64_t & wert, const std::string & pfad)
{
  std::string inhalt;
  mischeEin(wert, pfad);
  mischeEin(wert, leseGanzeDatei(pfad, mcMaxQuellBytes, inhalt) ? inhalt : std::string("\x01" "fehlt"));
}

// Reads the animation list, a heading and the file names in braces, and hands each name on. The
// stream fails when the list ends before its closing brace, so that a cut-off list is not taken
// for a whole one.
template <typename TFuerJede>
std::istream & liesAnimationsListe(std::istream & ein, TFuerJede fuerJede)
{
  // The heading is any word and the opening mark any character (another than "{" is named with its
  // line); a list that never closes is named, and the names before its end are kept.
  std::string ueberschrift;
  if (!(ein >> ueberschrift))
  {
    if (!ein.bad())
      verletzeLeseRegel(ein, "die Animationsliste fehlt, die Datei ist zu Ende");
    return ein;
  }
  if (leseUngepruefteMarke(ein, '{', "die Animationsliste") && leseEintraegeBisSchluss(ein, "die Animationsliste", [&]() {
        CDateiName datei;
        if (!(ein >> datei))
          return false;
        fuerJede(datei);
        return true;
      }))
    meldeUngelesenenRest(ein, "die Animationsliste");
  return ein;
}
} // namespace

CAnimationsFabrik::CAnimationsFabrik()
{
  ladeSchienenFabrikKonfiguration();
  mpMotionFabrik = std::make_unique<CMotionFabrik>(*this);
  mpTonStrategieManager = std::make_unique<CAnimationTonStrategieManager>();
}

CAnimationsFabrik::CAnimationsFabrik(std::istream & schienenTypen)
{
  mSchienenFabrik.ladePrototypen(schienenTypen, "(Text)");
  mpMotionFabrik = std::make_unique<CMotionFabrik>(*this);
  mpTonStrategieManager = std::make_unique<CAnimationTonStrategieManager>();
}

CAnimationsFabrik::~CAnimationsFabrik()
{
  mpMotionFabrik.reset();
  mpTonStrategieManager.reset();
}

bool CAnimationsFabrik::istNeu() { return istGlobalesFlagGesetzt(ckFlagNeu); }

CDateiName CAnimationsFabrik::getCacheName()
{
  return CDateiName(std::string(istNeu() ? "%AnimationsTypenCacheNeu%" : "%AnimationsTypenCache%"));
}

const std::list<CMotion *> & CAnimationsFabrik::getMotionListe() const { return mpMotionFabrik->getProduktListe(); }

namespace
{
// The report of a rail-type file that could not be read; the factory reads it once for the program.
std::string & schienenDateiFehler()
{
  static std::string fehler;
  return fehler;
}
} // namespace

bool CAnimationsFabrik::ladeSchienenFabrikKonfiguration()
{
  const CDateiName datei(std::string(istNeu() ? "%SchienenTypenDateiNeu%" : "%SchienenTypenDatei%"));
  // Without its rail types no road, path or air route carries anything: a file every game needs.
  schienenDateiFehler().clear();
  CDatei ein;
  if (!oeffnePflichtDatei(ein, datei))
  {
    schienenDateiFehler() = getLetztenPflichtDateiFehler();
    return false;
  }
  if (!mSchienenFabrik.ladePrototypen(ein, datei.getName()))
    return false;
  // The roads name the rail types they carry: a name no rail type has is named with its line, and
  // with the rail-type file, where a misspelt or lost name may as well be.
  std::vector<std::string> namen;
  for (const CSchienenTyp * typ : mSchienenFabrik.getPrototypListe())
    namen.push_back(typ->getName());
  CStrassentyp2SchienenListe::pruefeSchienenTypNamen(
    [&](const std::string & name) { return mSchienenFabrik.getPrototyp(name) != nullptr; },
    [&](const std::string & name) {
      return fehltInDefinitionsDatei(datei.getName(), name, namen, &CStrassentyp2SchienenListe::nenntSchienenTyp);
    });
  return true;
}

void CAnimationsFabrik::meldeSchienenDateiFehlerErneut()
{
  if (!schienenDateiFehler().empty())
    meldePflichtDateiFehlerErneut(schienenDateiFehler());
}

const IAnimationTonAbspielStrategie & CAnimationsFabrik::getTonAbspielStrategie(std::string name)
{
  return *mpTonStrategieManager->getStrategie(name);
}

CAnimation & CAnimationsFabrik::produziere(const CAnimationsTyp & typ) { return *TBasis::produziere(typ); }

const CAnimationsTyp & CAnimationsFabrik::getPrototyp(const CDateiName & datei)
{
  const std::string & name = datei.getName();
  if (istGueltigerPrototypName(name) || name.find_first_of("/\\") == std::string::npos)
    return TBasis::getPrototyp(name);
  for (const CAnimationsTyp * typ : getPrototypListe())
    if (typ->getName() == name)
      return *typ;
  bool imDatenBaum = name.front() != '/' && name.find(':') == std::string::npos;
  for (std::size_t anfang = 0; imDatenBaum && anfang <= name.size();)
  {
    const std::size_t ende = name.find_first_of("/\\", anfang);
    if (name.compare(anfang, ende == std::string::npos ? std::string::npos : ende - anfang, "..") == 0)
      imDatenBaum = false;
    if (ende == std::string::npos)
      break;
    anfang = ende + 1;
  }
  if (!imDatenBaum)
    return TBasis::getPrototyp(name); // refused and logged there
  CAnimationsTyp typ;
  CDatei ein(datei);
  const CLeseQuelle quelle(name, "Animation");
  if (ein >> typ)
    meldeUngelesenenRest(ein, "die Animation");
  if (ein.fail())
  {
    // Refused whole, as a missing file is: a part of it would show pictures the file does not mean.
    CLog::fehler("Animationsdatei " + name + " fehlt oder ist unvollstaendig");
    typ = CAnimationsTyp();
  }
  typ.setName(name);
  return *fuegePrototypHinzu(new CAnimationsTyp(typ));
}

void CAnimationsFabrik::recycle(CAnimation & animation)
{
  // A plain animation is on the clock exactly while it plays.
  animation.stop();
  TBasis::recycle(&animation);
}

const CMotionTyp & CAnimationsFabrik::getMotionTyp(const CAnimationsTyp & typ)
{
  if (const CMotionTyp * bekannt = mpMotionFabrik->findePrototyp(typ.getName()))
    return *bekannt;
  return *mpMotionFabrik->fuegePrototypHinzu(new CMotionTyp(typ));
}

CMotion & CAnimationsFabrik::produziereMotion(const CAnimationsTyp & typ, CSchiene & schiene)
{
  CMotion & motion = *mpMotionFabrik->produziere(getMotionTyp(typ));
  motion.setSchiene(schiene);
  motion.anmelden();
  return motion;
}

CMotion & CAnimationsFabrik::produziereMotion(const CDateiName & datei, CSchiene & schiene)
{
  return produziereMotion(mpMotionFabrik->getPrototyp(datei.getName()), schiene);
}

void CAnimationsFabrik::recycleMotion(CMotion & motion)
{
  motion.stop();
  motion.abmelden();
  mpMotionFabrik->recycle(&motion);
}

void CAnimationsFabrik::reset()
{
  loescheAlleProdukte();
  mpMotionFabrik->loescheAlleProdukte();
  mSchienenFabrik.reset();
}

void CAnimationsFabrik::initialisiereAnimationsTypen() { erstelleAnimationsTypen(); }

void CAnimationsFabrik::erstelleAnimationsTypen()
{
  const CDateiName cache = getCacheName();
  std::vector<CDateiName> namen;
  const bool ganz = leseDefinitionsListe(namen);
  const std::string stempel = getQuellenStempel(namen);
  if (cache.existiertDatei())
  {
    const bool aktuell = liesStempel(cache) == stempel;
    if (aktuell)
    {
      CDatei ein(cache);
      const CLeseQuelle quelle(cache.getName(), "Animationstypen-Cache");
      if (ladeAnimationsTypenListe(ein))
        return;
      // A damaged cache would be trusted for ever: it is built anew and replaced.
      CLog::fehler("Animationstypen-Cache " + cache.getName() + " ist beschaedigt; er wird neu erstellt");
    }
    else
      CLog::info("Animationstypen-Cache " + cache.getName() + " stammt von anderen Quelldateien; er wird neu erstellt");
    loescheAlleProdukte();
    loescheAllePrototypen();
    if (baueAnimationsTypenAusListe(namen, ganz))
    {
      if (schreibeAnimationsTypenCache(cache))
        schreibeStempel(cache, stempel);
      return;
    }
    // Without its sources the old cache is still better than no animations at all.
    if (!aktuell)
    {
      loescheAlleProdukte();
      loescheAllePrototypen();
      CDatei ein(cache);
      const CLeseQuelle quelle(cache.getName(), "Animationstypen-Cache");
      if (!ladeAnimationsTypenListe(ein))
        CLog::fehler("Animationstypen-Cache " + cache.getName() + " ist beschaedigt");
    }
    return;
  }
  if (baueAnimationsTypenAusListe(namen, ganz))
  {
    speicherAnimationsTypenCache();
    if (cache.existiertDatei())
      schreibeStempel(cache, stempel);
  }
}

bool CAnimationsFabrik::leseDefinitionsListe(std::vector<CDateiName> & namen)
{
  const CDateiName liste(std::string("%AnimationsFabrikDatei%"));
  CDatei ein(liste);
  const CLeseQuelle quelle(liste.getName(), "Animationsliste");
  liesAnimationsListe(ein, [&namen](const CDateiName & datei) { namen.push_back(datei); });
  return static_cast<bool>(ein);
}

std::string CAnimationsFabrik::getQuellenStempel(const std::vector<CDateiName> & namen)
{
  std::uint64_t wert = 0xCBF29CE484222325ull;
  mischeDateiEin(wert, CDateiName(std::string(istNeu() ? "%SchienenTypenDateiNeu%" : "%SchienenTypenDatei%")).getName());
  mischeDateiEin(wert, CDateiName(std::string("%AnimationsFabrikDatei%")).getName());
  for (const CDateiName & datei : namen)
    mischeDateiEin(wert, datei.getName());
  char text[17] = {};
  std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(wert));
  return text;
}

std::string CAnimationsFabrik::getStempelDateiName(const CDateiName & cache)
{
  return CDatei::findeSchreibweise(cache.getName()) + ".quellen";
}

std::string CAnimationsFabrik::liesStempel(const CDateiName & cache)
{
  std::string text;
  if (!leseGanzeDatei(getStempelDateiName(cache), 1024, text))
    return {};
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
    text.pop_back();
  return text;
}

void CAnimationsFabrik::schreibeStempel(const CDateiName & cache, const std::string & stempel)
{
  CDatei aus;
  aus.openForWrite(CDateiName(getStempelDateiName(cache)));
  aus << stempel << '\n';
  aus.close();
  if (aus.fail())
    CLog::fehler("Animationstypen-Cache: " + getStempelDateiName(cache) + " laesst sich nicht schreiben");
}

bool CAnimationsFabrik::baueAnimationsTypenAusListe(const std::vector<CDateiName> & namen, bool ganz)
{
  for (const CDateiName & datei : namen)
    erstelleAnimationsTyp(datei);
  if (!ganz)
  {
    // Written now, a cache would keep the gap for every later game start.
    CLog::fehler("Animationsliste " + CDateiName(std::string("%AnimationsFabrikDatei%")).getName() +
                 " fehlt oder ist unvollstaendig; kein Cache geschrieben");
    return false;
  }
  return true;
}

std::istream & operator>>(std::istream & ein, CAnimationsFabrik & fabrik)
{
  return liesAnimationsListe(ein, [&fabrik](const CDateiName & datei) { fabrik.erstelleAnimationsTyp(datei); });
}

void CAnimationsFabrik::erstelleAnimationsTyp(const CDateiName & datei)
{
  CDatei ein(datei);
  const CLeseQuelle quelle(datei.getName(), "Animationsdefinition");
  CAnimationsFrameListe frames;
  ein >> frames;
  // A definition that breaks off keeps the frames read before the break, as it was read.
  if (!ein)
    CLog::fehler("Animationsdefinition " + datei.getName() + " fehlt oder bricht ab; " +
                 std::to_string(frames.getAnzahlFrames()) + " Frames davor gelten");
  CMotionMaker macher(frames, *this);
  for (const CSchienenTyp * schienenTyp : mSchienenFabrik.getPrototypListe())
    if (macher.istAnimationsErstellungMoehlich(*schienenTyp))
      fuegePrototypHinzu(new CAnimationsTyp(macher.erstelleAnimationsTyp(*schienenTyp)));
}

bool CAnimationsFabrik::ladeAnimationsTypenListe(std::istream & ein)
{
  if (!leseUngeprueftesWort(ein, "AnimationsTypenListe", "der Animationstypen-Cache"))
    return false;
  CAnimationsTyp::CGrafikObjektVector gemeinsam(getGrafikEngine());
  ein >> gemeinsam;
  if (!ein)
    return false;
  if (!ladePrototypListe(ein, gemeinsam))
    return false;
  meldeUngelesenenRest(ein, "der Animationstypen-Cache");
  return true;
}

bool CAnimationsFabrik::ladePrototypListe(std::istream & ein, const CAnimationsTyp::CGrafikObjektVector & gemeinsam)
{
  loescheAlleProdukte();
  loescheAllePrototypen();
  return leseUngepruefteMarke(ein, '{', "die Animationstypen") && leseEintraegeBisSchluss(ein, "die Animationstypen", [&]() {
    CAnimationsTyp typ = newPrototyp();
    if (!typ.lade(ein, gemeinsam))
      return false;
    fuegePrototypHinzu(new CAnimationsTyp(typ));
    return true;
  });
}

void CAnimationsFabrik::speicherAnimationsTypenCache()
{
  const CDateiName cache = getCacheName();
  // An existing cache is never overwritten here.
  if (cache.existiertDatei())
    return;
  schreibeAnimationsTypenCache(cache);
}

bool CAnimationsFabrik::schreibeAnimationsTypenCache(const CDateiName & cache)
{
  const std::string ziel = CDatei::findeSchreibweise(cache.getName());
  const std::string zwischen = ziel + ".neu";
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  speicherAnimationsTypenListe(aus);
  std::error_code ordnerFehler;
  if (const auto ordner = std::filesystem::path(ziel).parent_path(); !ordner.empty())
    std::filesystem::create_directories(ordner, ordnerFehler);
  std::string grund;
  if (!aus || !schreibeDateiDauerhaft(zwischen, aus.str(), &grund) || !ersetzeDateiDauerhaft(zwischen, ziel, &grund))
  {
    CLog::fehler("Animationstypen-Cache " + ziel + " laesst sich nicht schreiben" +
                 (grund.empty() ? std::string() : " (" + grund + ")"));
    std::error_code fehler;
    std::filesystem::remove(zwischen, fehler);
    return false;
  }
  return true;
}

void CAnimationsFabrik::speicherAnimationsTypenListe(std::ostream & aus)
{
  aus << "AnimationsTypenListe" << std::endl;
  const CAnimationsTyp::CGrafikObjektVector gemeinsam = getListeAllerVorkommendenGrafikObjekte();
  aus << gemeinsam;
  speicherPrototypListe(aus, gemeinsam);
}

void CAnimationsFabrik::speicherPrototypListe(std::ostream & aus,
                                              const CAnimationsTyp::CGrafikObjektVector & gemeinsam) const
{
  aus << '{' << std::endl;
  const CAnimationsTyp::TBildIndex index = CAnimationsTyp::bildIndex(gemeinsam);
  for (const CAnimationsTyp * typ : getPrototypListe())
  {
    typ->speicher(aus, index);
    aus << std::endl;
  }
  aus << '}' << std::endl;
}

CAnimationsTyp::CGrafikObjektVector CAnimationsFabrik::getListeAllerVorkommendenGrafikObjekte() const
{
  CAnimationsTyp::CGrafikObjektVector alle(getGrafikEngine());
  // Only asked whether a picture is listed already; the order is that of first use.
  std::set<const IGrafikObjekt *> bekannt;
  for (const CAnimationsTyp * typ : getPrototypListe())
    for (IGrafikObjekt * bild : typ->getGrafikObjektVector())
      if (bekannt.insert(bild).second)
        alle.push_back(bild);
  return alle;
}
