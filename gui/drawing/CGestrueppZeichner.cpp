/*
 * Draws trees, palms and bushes, with one billboard group per picture holding the positions of all
 * its copies. The constructor reads the texture table, then the reference points and variations,
 * and last the picture files that need both. From there the data runs in three stages: the walk
 * over the map fills the groups, the map section selects the visible positions, and malen() draws
 * those. Changes of the map only mark the lists as stale; malen() rebuilds them, at once or some
 * frames later.
 */
#include "gui/drawing/CGestrueppZeichner.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CFloatVektor3D.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CKoordinate.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/ZahlenTupel.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CAufstellerGruppe.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapPosition.h"
#include "simulation/map/CMapVeraenderung.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <istream>
#include <limits>

namespace
{
struct SGestrueppTexturTabelle
{
  CGestrueppZeichner::TTexturTabelle mTabelle;
  bool mGelesen = false;
};

SGestrueppTexturTabelle & gestrueppTexturTabelle()
{
  // Made at the first call and shared by all drawers, so the table outlives the single drawer and
  // is read again only after vergissTexturTabelle().
  static SGestrueppTexturTabelle tabelle;
  return tabelle;
}

const char * const gcGestrueppTexturDatei = "%Gestruepp%gestruepptextur.dat";
const char * const gcGestrueppDatenDatei = "%Gestruepp%gestruepp.ggd";
} // namespace

CGestrueppZeichner::CGestrueppZeichner()
{
  SGestrueppTexturTabelle & tabelle = gestrueppTexturTabelle();
  if (!tabelle.mGelesen)
  {
    CDatei datei;
    datei.open(CDateiName(std::string(gcGestrueppTexturDatei)));
    // Without the file every picture is loaded whole from its own file.
    if (datei.is_open())
      leseTexturTabelle(datei, tabelle.mTabelle, gcGestrueppTexturDatei);
    // Set even when the file is missing, so that later drawers do not try to open it again.
    tabelle.mGelesen = true;
  }
  // Must be filled before ladeGestruepp(), which walks this list to compute the corners.
  mAlleGruppen = {&mBaeume, &mPalmen, &mBuesche};
  ladeGestruepp();
  // Without a simulation there is nothing to subscribe to; the pictures are loaded all the same.
  if (!existiertSimulation())
    return;
  mpFelderAbo = std::make_unique<CFelderAenderungsAbo<CGestrueppZeichner>>(this, &CGestrueppZeichner::wennAenderungFelder);
  mpHoehenAbo = std::make_unique<CHoehenAenderungsAbo<CGestrueppZeichner>>(this, &CGestrueppZeichner::wennAenderungHoehen);
}

CGestrueppZeichner::~CGestrueppZeichner()
{
  // The subscriptions end first, so no change is reported to a drawer whose groups are already
  // gone. The groups in turn go before the pictures they refer to.
  mpHoehenAbo.reset();
  mpFelderAbo.reset();
  mBaeume.clear();
  mPalmen.clear();
  mBuesche.clear();
  if (IGrafik * grafik = getGrafikEngine())
    for (IGrafikObjekt * bild : mBilder)
      grafik->recycleGrafikObjekt(bild);
}

const CGestrueppZeichner::TTexturTabelle & CGestrueppZeichner::getTexturTabelle()
{
  return gestrueppTexturTabelle().mTabelle;
}

bool CGestrueppZeichner::istTexturTabelleGelesen() { return gestrueppTexturTabelle().mGelesen; }

void CGestrueppZeichner::vergissTexturTabelle()
{
  gestrueppTexturTabelle().mTabelle.clear();
  gestrueppTexturTabelle().mGelesen = false;
}

bool CGestrueppZeichner::istImDatenBaum(const std::string & name)
{
  // Absolute paths and names with a colon, such as a drive letter, are refused outright.
  if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find(':') != std::string::npos)
    return false;
  // The parts as written, a leading path variable counted as a separator.
  std::size_t anfang = 0;
  if (name.front() == '%')
  {
    // In "%Gestruepp%../x.png" the check starts behind the second percent sign and so finds the
    // part "..". If the closing sign is missing, the whole name is checked from its start.
    const std::size_t ende = name.find('%', 1);
    anfang = ende == std::string::npos ? 0 : ende + 1;
  }
  while (anfang <= name.size())
  {
    const std::size_t ende = name.find_first_of("/\\", anfang);
    // Only a whole part equal to ".." counts, so "a..b/c.png" passes.
    if (name.compare(anfang, ende == std::string::npos ? std::string::npos : ende - anfang, "..") == 0)
      return false;
    if (ende == std::string::npos)
      break;
    anfang = ende + 1;
  }
  return true;
}

namespace
{
// The kinds the drawer draws, in the order of their groups.
const std::array<std::string, 3> gcGestrueppArten = {"baum", "palme", "busch"};

bool istGestrueppArt(const std::string & art)
{
  return std::find(gcGestrueppArten.begin(), gcGestrueppArten.end(), art) != gcGestrueppArten.end();
}

// "<kind><number>.png", the names the drawer looks its pictures up by: another name (misspelt) would
// never be asked for, and its picture would be drawn without what the entry says.
bool istGestrueppBildName(const std::string & name)
{
  static const std::string endung = ".png";
  for (const std::string & art : gcGestrueppArten)
  {
    // The name must be longer than kind and ending together, so at least one character is left for
    // the number; "baum.png" fails here.
    if (name.size() <= art.size() + endung.size() || name.compare(0, art.size(), art) != 0 ||
        name.compare(name.size() - endung.size(), endung.size(), endung) != 0)
      continue;
    const std::string nummer = name.substr(art.size(), name.size() - art.size() - endung.size());
    // "baum12.png" leaves "12" and passes, while "baum1234.png" has too many digits. Returning
    // inside the loop is enough, because no kind is the beginning of another.
    return nummer.size() <= 3 && std::all_of(nummer.begin(), nummer.end(), [](char c) { return c >= '0' && c <= '9'; });
  }
  return false;
}
} // namespace

void CGestrueppZeichner::leseTexturTabelle(std::istream & ein, TTexturTabelle & tabelle, const std::string & quelle)
{
  const CLeseQuelle ort(quelle, "Texturtabelle");
  // The bound ends the reading even if the end word never comes.
  for (int i = 0; i < mcMaxEintraege; ++i)
  {
    std::string name;
    if (!lesePflichtWort(ein, name, "die Texturtabelle: \"Ende:\""))
      return;
    if (name == "Ende:")
    {
      meldeUngelesenenRest(ein, "die Texturtabelle");
      return;
    }
    std::string datei;
    CRechteck ausschnitt;
    // File and cutout are read before the entry is judged, so a rejected entry leaves the stream
    // at the start of the next one. If reading fails, the entries taken so far stay in the table.
    if (!lesePflichtWort(ein, datei, "die Textur von \"" + name.substr(0, 80) + "\"") ||
        !leseBildAusschnitt(ein, ausschnitt, "der Ausschnitt von \"" + name.substr(0, 80) + "\""))
      return;
    // A rejected entry is only logged, and its picture is then loaded from its own file. If a name
    // comes twice, the later entry replaces the earlier one.
    if (!istGestrueppBildName(name))
      meldeEintragsFehler(ein, "\"" + name.substr(0, 80) + "\" ist kein Bild des Gestruepps; der Eintrag wird uebergangen");
    else if (!istImDatenBaum(datei))
      meldeEintragsFehler(ein, "die Textur \"" + datei.substr(0, 80) + "\" von \"" + name +
                                 "\" liegt ausserhalb der Daten und wird nicht verwendet");
    else if (ausschnitt.getBreite() <= 0 || ausschnitt.getHoehe() <= 0)
      meldeEintragsFehler(ein, "der Ausschnitt von \"" + name + "\" ist leer; das Bild wird ganz geladen");
    else
      tabelle[name] = {datei, ausschnitt};
  }
}

void CGestrueppZeichner::leseGestrueppDaten(std::istream & ein, TReferenzPunkte & referenzPunkte,
                                            TVariationen & variationen, const std::string & quelle)
{
  // What was read in full before a broken part stays; the broken part is named with its line.
  const CLeseQuelle ort(quelle, "Gestruepp");
  // First part of the file: picture names, each with its point, up to the word "Variationen:".
  for (int i = 0; i < mcMaxEintraege; ++i)
  {
    std::string name;
    if (!lesePflichtWort(ein, name, "die Bezugspunkte: \"Variationen:\""))
      return;
    if (name == "Variationen:")
      break;
    CFloatVektor2D punkt;
    if (!leseBildPunkt(ein, punkt, "der Bezugspunkt von \"" + name.substr(0, 80) + "\""))
      return;
    if (istGestrueppBildName(name))
      referenzPunkte[name] = punkt;
    else
      meldeEintragsFehler(ein, "\"" + name.substr(0, 80) + "\" ist kein Bild des Gestruepps; der Eintrag wird uebergangen");
  }
  // Second part: a kind followed by its variations in square brackets, repeated up to the word
  // "eof". Within a variation each picture number is followed by its offset.
  for (;;)
  {
    std::string art;
    if (!lesePflichtWort(ein, art, "die Variationen: \"eof\""))
      return;
    if (art == "eof")
      return;
    const bool bekannt = istGestrueppArt(art);
    if (!bekannt)
      meldeEintragsFehler(ein, "die Art \"" + art.substr(0, 80) + "\" gibt es nicht; ihre Variationen werden uebergangen");
    // The variations of an unknown kind are read into a list that is thrown away, because the
    // stream has to get past them to reach the next kind. A known kind that comes twice has its
    // variations appended to those already there.
    std::vector<TVariation> uebergangen;
    std::vector<TVariation> & liste = bekannt ? variationen[art] : uebergangen;
    const std::string was = "die Variationen von \"" + art.substr(0, 80) + "\"";
    // Each variation is a list in braces: a bracket doubled there is told from a variation. The opening
    // marks are taken whatever they are (another character is named with its line); a picture number
    // without a picture is passed over when the variation is drawn.
    if (!leseUngepruefteMarke(ein, '[', was) ||
        !leseEintraegeBisSchluss(
          ein, was,
          [&]() {
            // Filled apart and added to the list only after its closing brace, so a variation that
            // breaks off is left out as a whole and the complete ones before it stay.
            TVariation variation;
            if (!leseUngepruefteMarke(ein, '{', was) ||
                !leseEintraegeBisSchluss(
                  ein, was, [&]() {
                    int nummer = 0;
                    CFloatVektor2D versatz;
                    if (!leseZahlImBereich(ein, nummer, std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max(), was + ": die Bildnummer") ||
                        !leseBildPunkt(ein, versatz, was + ": der Versatz"))
                      return false;
                    variation.emplace_back(nummer, versatz);
                    return true;
                  },
                  '}', "{[]"))
              return false;
            liste.push_back(std::move(variation));
            return true;
          },
          ']', "[}"))
      return;
  }
}

void CGestrueppZeichner::ladeGestruepp()
{
  // Needed only while loading: the groups take their points from it, whereas the variations stay
  // in a member for the later placing.
  TReferenzPunkte referenzPunkte;
  ladeGestrueppDaten(referenzPunkte);
  ladeAufstellerGruppen(mBaeume, "baum", referenzPunkte);
  ladeAufstellerGruppen(mPalmen, "palme", referenzPunkte);
  ladeAufstellerGruppen(mBuesche, "busch", referenzPunkte);
  // Comes after the loading, when picture and reference point of the groups are set.
  for (TGruppen * gruppen : mAlleGruppen)
    for (const std::unique_ptr<CAufstellerGruppe> & gruppe : *gruppen)
      gruppe->berechneKnoten(1.0f);
  // A field picks its variation modulo the kind's count, so a kind that can be drawn needs one.
  const std::pair<TGruppen *, const char *> arten[] = {{&mBaeume, "baum"}, {&mPalmen, "palme"}, {&mBuesche, "busch"}};
  for (const auto & [gruppen, art] : arten)
    if (!gruppen->empty() && mVariationen[art].empty())
      CLog::fehler(std::string(gcGestrueppDatenDatei) + ": \"" + art +
                   "\" hat Bilder, aber keine Variation; diese Art wird nicht gezeichnet");
}

void CGestrueppZeichner::ladeGestrueppDaten(TReferenzPunkte & referenzPunkte)
{
  CDatei datei;
  datei.open(CDateiName(std::string(gcGestrueppDatenDatei)));
  if (!datei.is_open())
  {
    // Loading goes on without the file. The variations then stay empty, and an empty list makes
    // platziereGestruepp() return at once.
    CLog::fehler(std::string(gcGestrueppDatenDatei) + " fehlt; es wird kein Gestruepp gezeichnet");
    return;
  }
  leseGestrueppDaten(datei, referenzPunkte, mVariationen, gcGestrueppDatenDatei);
}

void CGestrueppZeichner::ladeAufstellerGruppen(TGruppen & gruppen, const std::string & art,
                                               const TReferenzPunkte & referenzPunkte)
{
  IGrafik * grafik = getGrafikEngine();
  const TTexturTabelle & tabelle = gestrueppTexturTabelle().mTabelle;
  // One group is added per number from 0 on, so the index in the list equals the picture number:
  // gruppen[5] shows picture 5. platziereGestruepp() relies on this, which is why a gap ends the
  // loop instead of being skipped.
  for (int n = 0; n <= mcMaxBildNummer; ++n)
  {
    const std::string name = art + std::to_string(n) + ".png";
    const CDateiName datei("%Gestruepp%" + name);
    // Also a picture of the texture table needs its own file: the numbering ends at the first gap.
    if (!datei.existiertDatei())
      break;
    auto gruppe = std::make_unique<CAufstellerGruppe>(mcAufstellerArtMitDreieckBoden);
    IGrafikObjekt * bild = nullptr;
    if (grafik != nullptr)
    {
      const auto eintrag = tabelle.find(name);
      // A picture in the table is cut out of the texture named there; one without an entry is
      // loaded whole from its own file.
      bild = eintrag != tabelle.end()
               ? &grafik->produziereGrafikObjektAusDatei(eintrag->second.first, 0, false, &eintrag->second.second)
               : &grafik->produziereGrafikObjektAusDatei(datei, 0, false, nullptr);
      mBilder.push_back(bild);
    }
    gruppe->setGrafik(bild);
    // An entirely empty list means that the data file gave no points. That is not repeated for
    // each picture.
    const auto punkt = referenzPunkte.find(name);
    // Every picture has its line in the list: one lost would stand the picture on its corner.
    if (punkt == referenzPunkte.end() && !referenzPunkte.empty())
      CLog::fehler(std::string(gcGestrueppDatenDatei) + ": \"" + name + "\" hat keinen Bezugspunkt; es gilt (0,0)");
    gruppe->setReferenzPunkt(punkt != referenzPunkte.end() ? punkt->second : CFloatVektor2D(0.0f, 0.0f));
    gruppen.push_back(std::move(gruppe));
  }
}

void CGestrueppZeichner::leereGesamtListen()
{
  // Has to run before berechneGesamtListen(), which only adds positions and would otherwise enter
  // the plants a second time.
  for (TGruppen * gruppen : mAlleGruppen)
    for (const std::unique_ptr<CAufstellerGruppe> & gruppe : *gruppen)
      gruppe->leereAlle();
}

void CGestrueppZeichner::berechneGesamtListen()
{
  CMap * map = existiertSimulation() ? getMapConst() : nullptr;
  if (map == nullptr)
    return;
  // The index operator creates an empty list for a kind without variations. The references stay
  // valid, because inserting into a std::map does not move its other elements.
  const std::vector<TVariation> & baeume = mVariationen["baum"];
  const std::vector<TVariation> & palmen = mVariationen["palme"];
  const std::vector<TVariation> & buesche = mVariationen["busch"];
  CMapIterator it = map->getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    // A field can keep its kind of plant while a building or a road hides it, so the kind alone
    // does not decide.
    if (!traegtGestruepp(*it.getElement()) || stehtVorStrasse(*map, it.getKoordinate()))
      continue;
    switch (it.getElement()->getBaumArt())
    {
      case mcBA_Baum:
        platziereGestruepp(it, mBaeume, baeume);
        break;
      case mcBA_Palme:
        platziereGestruepp(it, mPalmen, palmen);
        break;
      case mcBA_Busch:
        platziereGestruepp(it, mBuesche, buesche);
        break;
      default:
        break;
    }
  }
}

bool CGestrueppZeichner::traegtGestruepp(const CFeld & feld)
{
  return feld.hatKeinGebaeude() && !feld.hatStrasse();
}

bool CGestrueppZeichner::traegtGestruepp(const CFeldErweitert & vorher)
{
  // The copy's own answer: the building it names may be recycled already.
  return vorher.hatKeinGebaeude() && !vorher.hatStrasse();
}

namespace
{
// The fields behind a field on screen, which its pictures stand up over (column, row steps); the
// fields in front of it are the same steps the other way.
constexpr int gcDahinter[3][2] = {{-1, -1}, {1, -1}, {0, -2}};

CKoordinate nachbar(const CKoordinate & feld, const int (&schritt)[2], int richtung)
{
  // With 1 as direction this yields a field behind, with -1 one in front: from column 5, row 8 the
  // step {0, -2} leads to row 6 or to row 10.
  return {feld.getSpalte() + richtung * schritt[0], feld.getZeile() + richtung * schritt[1]};
}
} // namespace

bool CGestrueppZeichner::stehtVorStrasse(const CMap & map, const CKoordinate & feld)
{
  // Pictures rise over the fields behind them and would cover a road there. For column 5, row 8
  // the fields (4,7), (6,7) and (5,6) are looked at.
  for (const auto & schritt : gcDahinter)
    if (map.getFeldConst(nachbar(feld, schritt, 1))->hatStrasse())
      return true;
  return false;
}

bool CGestrueppZeichner::hatGestrueppDavor(const CKoordinate & feld) const
{
  // A road that comes or goes frees or covers these fields as well.
  const CMap * map = existiertSimulation() ? getMapConst() : nullptr;
  if (map == nullptr)
    return false;
  // The mirror image of stehtVorStrasse(): for a road at (5,8) it looks at (6,9), (4,9) and
  // (5,10), whose plants that method would test against this field.
  for (const auto & schritt : gcDahinter)
  {
    const CFeld & f = *map->getFeldConst(nachbar(feld, schritt, -1));
    if (f.getBaumArt() != mcBA_Keine && traegtGestruepp(f))
      return true;
  }
  return false;
}

void CGestrueppZeichner::platziereGestruepp(const CMapIterator & it, TGruppen & gruppen,
                                            const std::vector<TVariation> & variationen)
{
  // Also guards the modulo below against a division by zero.
  if (variationen.empty()) // reported when loaded
    return;
  const CKoordinate feld = it.getKoordinate();
  // The upper left corner of the square around the field's diamond, at its highest corner.
  const float ox = (static_cast<float>(feld.getSpalte()) - 1.0f) * 75.0f;
  // Column 3, row 5 gives the corner (150, 300); an offset of (10, 20) in the variation then puts
  // the picture at (160, 320).
  const float oy = (static_cast<float>(feld.getZeile()) - 1.0f) * 75.0f;
  const float oz = static_cast<float>(it.getMaxHoehe()) * mcRealeHoehenStufe;
  // The field's number may exceed the count of variations: 7 with three of them picks index 1.
  const TVariation & variation = variationen[it.getElement()->getBaumVariation() % variationen.size()];
  for (const auto & [nummer, versatz] : variation)
  {
    // The numbers come unchecked from the data file, so this is where those without a picture drop
    // out. The test for negative values stands before the conversion to unsigned.
    if (nummer < 0 || static_cast<std::size_t>(nummer) >= gruppen.size())
      continue;
    CMapPosition position;
    position.setKoordinate(feld);
    position.setAbsolutePosition(CFloatVektor3D(ox + versatz.getX(), oy + versatz.getY(), oz));
    gruppen[static_cast<std::size_t>(nummer)]->fuegeHinzu(position);
  }
}

void CGestrueppZeichner::leereTeilListen()
{
  for (TGruppen * gruppen : mAlleGruppen)
    for (const std::unique_ptr<CAufstellerGruppe> & gruppe : *gruppen)
      gruppe->leereSichtbare();
}

void CGestrueppZeichner::berechneTeilListen()
{
  // Selects from the positions already gathered, so a new section needs no walk over the map.
  const CRechteck & ausschnitt = getMapAusschnitt();
  for (TGruppen * gruppen : mAlleGruppen)
    for (const std::unique_ptr<CAufstellerGruppe> & gruppe : *gruppen)
      gruppe->berechneSichtbare(ausschnitt);
}

void CGestrueppZeichner::malen()
{
  if (mNeuBerechnen)
  {
    // The delay counts calls. From 2 it falls to 1, 0 and -1 in three calls, and the fourth
    // rebuilds the lists; a value of -1 rebuilds them in this very call. Until then the old lists
    // are drawn.
    if (mVerzoegerung < 0)
    {
      AAufstellerZeichner::berechneNeu();
      mNeuBerechnen = false;
    }
    else
      --mVerzoegerung;
  }
  setzeRenderZustaendeAlphaTest();
  for (TGruppen * gruppen : mAlleGruppen)
    for (const std::unique_ptr<CAufstellerGruppe> & gruppe : *gruppen)
    {
      if (gruppe->getSichtbare().empty())
        continue;
      // Set once per group, as all its positions share the picture; only the place changes in the
      // loop.
      setzeTexturVon(*gruppe);
      for (const CMapPosition & position : gruppe->getSichtbare())
        malenAn(*gruppe, position.getAbsolutePosition());
    }
}

// Which fields changed does not matter, since the lists are rebuilt as a whole. The delay is left
// as it stands, so malen() first counts down what remains of it.
void CGestrueppZeichner::wennAenderungHoehen(const std::set<CKoordinate> &) { mNeuBerechnen = true; }

void CGestrueppZeichner::wennAenderungFelder(const ISimulationExtern::TMapVeraenderungen & veraenderungen)
{
  // A rebuild that is already due covers these changes too, and leaving here keeps further changes
  // from restarting its delay.
  if (mNeuBerechnen)
    return;
  // The counter rises with each use, so successive changes get different waiting times. The value
  // takes effect only if a change below turns out to matter.
  mVerzoegerung = ++msVerzoegerungsZaehler;
  for (const CMapVeraenderung & veraenderung : veraenderungen)
    pruefeVeraenderung(veraenderung);
}

void CGestrueppZeichner::pruefeVeraenderung(const CMapVeraenderung & veraenderung)
{
  const CFeld & jetzt = *veraenderung.mIterator.getElement();
  const CFeldErweitert & vorher = veraenderung.mFeldVorher;
  const CKoordinate feld = veraenderung.mIterator.getKoordinate();
  // Nothing needs rebuilding if three things hold: kind and variation are the same, a plant on the
  // field is neither newly hidden nor newly free, and no road came or went behind plants. The last
  // case reaches beyond the field itself: a new road at (5,8) hides a palm at (5,10), although the
  // palm's own field did not change.
  if (jetzt.getBaumArt() == vorher.getBaumArt() && jetzt.getBaumVariation() == vorher.getBaumVariation() &&
      (jetzt.getBaumArt() == mcBA_Keine || traegtGestruepp(jetzt) == traegtGestruepp(vorher)) &&
      (jetzt.hatStrasse() == vorher.hatStrasse() || !hatGestrueppDavor(feld)))
    return;
  mNeuBerechnen = true;
  // A change within the visible section must not wait, so the next malen() rebuilds. Once the
  // delay is below zero, the remaining changes of the batch skip this test.
  if (mVerzoegerung >= 0 && getMapAusschnitt().istIntvector2DInRechteck(CIntvector2D(feld.getSpalte(), feld.getZeile())))
    mVerzoegerung = -1;
}
