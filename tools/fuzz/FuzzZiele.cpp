#include "tools/fuzz/FuzzZiele.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CText.h"
#include "foundation/CUText.h"
#include "foundation/CUebersetzer.h"
#include "foundation/CWText.h"
#include "foundation/KKonstanten.h"
#include "foundation/ZufallSimu.h"
#include "graphics/COriginalGrafikGroessen.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CKampagne.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CSzenarienMap.h"
#include "simulation/mobiles/CMobilTyp.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/paths/CStrassenBauFlaeche.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/core/ASchienenFabrikKlient.h"
#include "graphics/CQuilbeckManager.h"
#include "gui/drawing/CGebaeudeTypAnimation.h"
#include "gui/lobby/CIPAdresseMenue.h"
#include "network/CSimulationsBefehlZyklus.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/CBefehlAlsText.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSpielstandSiegel.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/mobiles/CKFZFabrik.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/core/CEreignisKartenFabrik.h"
#include "simulation/core/KGebaeude.h"
#include "simulation/core/KUrlauber.h"
#include "simulation/guests/CUrlauberMixtur.h"
#include "simulation/staff/CAngestelltenFabrikDatei.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"
#include "tools/spiellaeufer/BefehlsDatei.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <unistd.h>

namespace
{
const char * const ckFuzzPfade = "{\n%ConfigDir% = benutzer/config/\n%DefaultsDir% = vorgaben/\n%Data% = fuzz/\n"
                                 "%TypDateien% = fuzz/typen/\n%GebaeudeDatei% = fuzz/gebaeude.dat\n"
                                 "%SchienenTypenDatei% = fuzz/schienen.dat\n%SchienenTypenDateiNeu% = fuzz/schienen.dat\n"
                                 "%AnimationsFabrikDatei% = fuzz/animationen.dat\n"
                                 "%AnimationsTypenCache% = benutzer/cache/typen.cache\n"
                                 "%AnimationsTypenCacheNeu% = benutzer/cache/typen.cache\n"
                                 "%Spielstaende% = benutzer/spielstaende/\n}\n";

[[noreturn]] void fuzzFehler(const char * ziel, const std::string & was, const std::string & eingabe)
{
  std::fprintf(stderr, "Fuzz-Ziel %s: %s\nEingabe (%zu Bytes): %s\n", ziel, was.c_str(), eingabe.size(),
               eingabe.substr(0, 400).c_str());
  std::abort();
}

std::istringstream fuzzStrom(const std::string & text)
{
  std::istringstream ein(text);
  ein.imbue(std::locale::classic());
  return ein;
}

template <typename T>
std::string fuzzAlsText(const T & wert)
{
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  aus << wert;
  return aus.str();
}

// What a reader took from any input, written and read again, must read back to the same text: the
// writer's form is the one every peer and every save relies on.
template <typename T, typename TLies>
void pruefeRundreise(const char * ziel, const std::string & eingabe, TLies lies)
{
  T erster{};
  auto ein = fuzzStrom(eingabe);
  if (!lies(ein, erster))
    return;
  const std::string text = fuzzAlsText(erster);
  T zweiter{};
  auto nochmal = fuzzStrom(text);
  if (!lies(nochmal, zweiter))
    fuzzFehler(ziel, "was geschrieben wurde, liest sich nicht zurueck: " + text.substr(0, 200), eingabe);
  if (fuzzAlsText(zweiter) != text)
    fuzzFehler(ziel, "zurueckgelesen anders: " + text.substr(0, 200) + " / " + fuzzAlsText(zweiter).substr(0, 200),
               eingabe);
}

void schreibeFuzzDatei(const std::string & pfad, const std::string & inhalt)
{
  std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
  std::ofstream(pfad, std::ios::binary | std::ios::trunc) << inhalt;
}

std::string liesFuzzDatei(const std::string & pfad)
{
  std::ifstream ein(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

std::string quellDatei(const std::string & relativ)
{
  return liesFuzzDatei(std::string(FERIANT_QUELLVERZEICHNIS) + "/data/" + relativ);
}

// ---- the map, in its save form and in the scenario form
std::vector<std::string> kartenProben()
{
  CMap klein(CIntvector2D(4, 3));
  klein.setHoehe(CKoordinate(1, 1), 2);
  return {fuzzAlsText(klein), fuzzAlsText(CMap(CIntvector2D(1, 1)))};
}

void pruefeKarte(const std::string & eingabe)
{
  auto lies = [](std::istream & ein, CMap & map) { return static_cast<bool>(ein >> map); };
  CMap map(CIntvector2D(1, 1));
  auto ein = fuzzStrom(eingabe);
  if (!lies(ein, map))
    return;
  const std::string text = fuzzAlsText(map);
  CMap zweite(CIntvector2D(1, 1));
  auto nochmal = fuzzStrom(text);
  if (!lies(nochmal, zweite) || fuzzAlsText(zweite) != text)
    fuzzFehler("karte", "die geschriebene Karte liest sich nicht gleich zurueck", eingabe);
}

void pruefeSzenarioKarte(const std::string & eingabe)
{
  auto ein = fuzzStrom(eingabe);
  CSzenarienMap quelle(ein);
  CMap map(quelle);
  (void)fuzzAlsText(map);
}

// ---- command texts of every registered command
std::vector<std::string> befehlsProben()
{
  std::vector<std::string> proben;
  for (const auto & [name, prototyp] : ASimulationsBefehl::getRegistrierung())
    proben.push_back(prototyp->getAlsString());
  // The framing alone, under a name no command has: the reader must refuse it and stand behind it.
  proben.push_back(std::string("CKeinBefehl ") + ASimulationsBefehl::mcParameterAnfang + " 1 \"Text\" 2 " +
                   ASimulationsBefehl::mcBefehlsEnde + " ");
  return proben;
}

void pruefeBefehl(const std::string & eingabe)
{
  std::unique_ptr<ISimulationsBefehl> befehl(ASimulationsBefehl::newNachricht(eingabe));
  if (!befehl)
    return;
  const std::string text = befehl->getAlsString();
  std::unique_ptr<ISimulationsBefehl> zurueck(ASimulationsBefehl::newNachricht(text));
  if (!zurueck)
    fuzzFehler("befehle", "der geschriebene Befehl liest sich nicht zurueck: " + text, eingabe);
  if (zurueck->getAlsString() != text)
    fuzzFehler("befehle", "zurueckgelesen anders: " + text + " / " + zurueck->getAlsString(), eingabe);
}

// ---- road records
std::vector<std::string> strassenProben()
{
  CStrasse strasse;
  strasse.setWasserStand(3);
  return {fuzzAlsText(strasse), fuzzAlsText(CStrasse())};
}

void pruefeStrasse(const std::string & eingabe)
{
  pruefeRundreise<CStrasse>("strasse", eingabe, [](std::istream & ein, CStrasse & s) {
    return static_cast<bool>(ein >> s);
  });
}

// ---- a moving-object type record, as the factory files and type files hold it
std::vector<std::string> mobilTypProben()
{
  return {"Bus N J N 4  { ( FWarten => 0.5 ) ( Weg => 2 )  }  ", "Flugzeug_Klein N N J 6  { }",
          quellDatei("global/data/angestellte/angestelltenfabrik.dat").substr(2, 70)};
}

void pruefeMobilTyp(const std::string & eingabe)
{
  pruefeRundreise<CMobilTyp>("mobiltyp", eingabe, [](std::istream & ein, CMobilTyp & typ) {
    return static_cast<bool>(ein >> typ);
  });
}

// ---- the picture-size cache
std::vector<std::string> bildgroessenProben()
{
  COriginalGrafikGroessen::reset();
  COriginalGrafikGroessen::trageEin("grafik/a.png", CIntvector2D(640, 480));
  COriginalGrafikGroessen::trageEin("b.bmp", CIntvector2D(1, 16384));
  std::ostringstream aus;
  COriginalGrafikGroessen::schreibe(aus);
  COriginalGrafikGroessen::reset();
  return {aus.str()};
}

void pruefeBildgroessen(const std::string & eingabe)
{
  COriginalGrafikGroessen::reset();
  auto ein = fuzzStrom(eingabe);
  COriginalGrafikGroessen::lese(ein);
  std::ostringstream erster;
  COriginalGrafikGroessen::schreibe(erster);
  COriginalGrafikGroessen::reset();
  auto nochmal = fuzzStrom(erster.str());
  COriginalGrafikGroessen::lese(nochmal);
  std::ostringstream zweiter;
  COriginalGrafikGroessen::schreibe(zweiter);
  COriginalGrafikGroessen::reset();
  if (erster.str() != zweiter.str())
    fuzzFehler("bildgroessen", "zurueckgelesen anders: " + erster.str().substr(0, 200), eingabe);
}

// ---- the dictionary: key list and text list in one input, split at a marker line
const char * const ckWoerterbuchTrenner = "\n#TEXTE#\n";

std::vector<std::string> woerterbuchProben()
{
  std::ostringstream schluessel;
  std::ostringstream texte;
  schluessel << "{\r\n";
  texte << "\xFF\xFE" << std::string("{\0\r\0\n\0", 6);
  for (const char * k : {"Ja", "Nein", "Spieltitel"})
    schluessel << CText(k) << "\r\n";
  for (const wchar_t * t : {L"Yes", L"No", L"M\u00e4rz \u20ac"})
    texte << CWText(std::wstring(t)) << std::string("\r\0\n\0", 4);
  schluessel << "}\r\n";
  texte << std::string("}\0", 2);
  return {schluessel.str() + ckWoerterbuchTrenner + texte.str()};
}

void pruefeWoerterbuch(const std::string & eingabe)
{
  const std::size_t trenner = eingabe.find(ckWoerterbuchTrenner);
  const std::string schluessel = eingabe.substr(0, trenner);
  const std::string texte = trenner == std::string::npos ? std::string()
                                                         : eingabe.substr(trenner + std::string(ckWoerterbuchTrenner).size());
  schreibeFuzzDatei("benutzer/config/Fuzz_code_auto.txt", schluessel);
  schreibeFuzzDatei("benutzer/config/Fuzz_uni_auto.txt", texte);
  CUebersetzer::reset();
  CUebersetzer lader("Fuzz");
  for (const char * k : {"Ja", "Nein", "Spieltitel", ""})
    (void)CUText(k).getText();
  CUebersetzer::reset();
}

// ---- files read whole by name: constants, configuration, path register, layout rectangles
std::vector<std::string> konstantenProben()
{
  return {quellDatei("global/data/config/konstanten.cfg"), "int\n{\nA = 1\n}\nfloat\n{\nF = 1.5\n}\n"};
}

// A few constants whose ranges guard a division, a save or a clock, seen from inside.
struct SFuzzUrlauber : KUrlauber
{
  static bool imBereich()
  {
    const int schritteProTag = KUrlauber::mcSchritteProTag;
    const int tage = KUrlauber::mcUrlaubsDauerInTagen2;
    const float wieOft = KUrlauber::mcBeduerfnisWertAbsenkungWieOftAmTag;
    return schritteProTag >= 1 && static_cast<long long>(tage) * schritteProTag == KUrlauber::mcUrlaubsDauer2 &&
           std::isfinite(wieOft);
  }
};
struct SFuzzGebaeude : KGebaeude
{
  static bool imBereich()
  {
    const float startQuote = KGebaeude::mcTierQuotenStartWert;
    return KGebaeude::mcStillgelegterUnterhaltDivisor != 0 && startQuote >= 0.0f && startQuote <= 100.0f;
  }
};
struct SFuzzKonstanten
{
  static bool haltenIhreBereiche()
  {
    return SFuzzUrlauber::imBereich() && SFuzzGebaeude::imBereich();
  }
};

void pruefeKonstanten(const std::string & eingabe)
{
  schreibeFuzzDatei(KKonstanten::getDateiName(), eingabe);
  KKonstanten::zuruecksetzen();
  (void)KKonstanten::istDateiGelesen();
  // Every constant of the program read under its rule; what the rules guard holds whatever the file.
  const int unbekannt = KKonstanten::pruefeAlle();
  if (unbekannt < 0 || unbekannt > KKonstanten::getAnzahlIntKonstanten() + KKonstanten::getAnzahlFloatKonstanten())
    fuzzFehler("konstanten", "unbekannte Namen falsch gezaehlt: " + std::to_string(unbekannt), eingabe);
  if (!SFuzzKonstanten::haltenIhreBereiche())
    fuzzFehler("konstanten", "eine Konstante ausserhalb ihres Bereichs angenommen", eingabe);
  KKonstanten::zuruecksetzen();
}

std::vector<std::string> konfigurationsProben()
{
  CHelfer::reset();
  CHelfer::schalteGlobalesFlagEin("FensterModus");
  CHelfer::setAufloesung(1024, 768);
  CHelfer::setFont("Liberation Sans");
  CHelfer::speicherKonfiguration();
  CHelfer::reset();
  return {liesFuzzDatei("benutzer/config/konfiguration.ini"),
          quellDatei("global/data/config/vorgaben/konfiguration.ini")};
}

void pruefeKonfiguration(const std::string & eingabe)
{
  schreibeFuzzDatei("benutzer/config/konfiguration.ini", eingabe);
  CHelfer::reset();
  CHelfer::ladeKonfiguration();
  if (!CHelfer::istAufloesungErlaubt(CHelfer::getBildschirmAufloesungX(), CHelfer::getBildschirmAufloesungY()))
    fuzzFehler("konfiguration", "Aufloesung ausserhalb der Grenzen angenommen", eingabe);
  // What was taken is written and must read back to the same file.
  CHelfer::speicherKonfiguration();
  const std::string erster = liesFuzzDatei("benutzer/config/konfiguration.ini");
  CHelfer::reset();
  CHelfer::ladeKonfiguration();
  CHelfer::speicherKonfiguration();
  const std::string zweiter = liesFuzzDatei("benutzer/config/konfiguration.ini");
  CHelfer::reset();
  if (erster != zweiter)
    fuzzFehler("konfiguration", "zurueckgelesen anders:\n" + erster + "\n---\n" + zweiter, eingabe);
}

std::vector<std::string> pfadProben() { return {quellDatei("global/data/config/PfadeVerzeichnis.cfg")}; }


void pruefePfadverzeichnis(const std::string & eingabe)
{
  schreibeFuzzDatei(CPfadeVerzeichnis::getDateiName(), eingabe);
  CPfadeVerzeichnis::zuruecksetzen();
  (void)CDateiName(std::string("%ConfigDir%x")).getName();
  schreibeFuzzDatei(CPfadeVerzeichnis::getDateiName(), ckFuzzPfade);
  CPfadeVerzeichnis::zuruecksetzen();
}

std::vector<std::string> ausmassProben()
{
  return {quellDatei("global/data/config/vorgaben/Ausmasse_Auto.cfg"), "{\nIG_A = (1,2,3,4)\n}\n"};
}

void pruefeAusmasse(const std::string & eingabe)
{
  schreibeFuzzDatei("benutzer/config/Ausmasse_Auto.cfg", eingabe);
  CRechteckeVerzeichnis::zuruecksetzen();
  CRechteckeVerzeichnis verzeichnis;
  CRechteckeVerzeichnis::zuruecksetzen();
}

// ---- campaigns and scenario descriptions
std::vector<std::string> kampagnenProben()
{
  std::vector<std::string> proben;
  for (const char * datei : {"global/data/szenarien/Kampagne.dat", "global/data/szenarien/Tutorial.dat"})
  {
    CKampagne kampagne;
    auto ein = fuzzStrom(quellDatei(datei));
    if (ein >> kampagne)
      proben.push_back(fuzzAlsText(kampagne));
  }
  return proben;
}

void pruefeKampagne(const std::string & eingabe)
{
  CKampagne erste;
  auto ein = fuzzStrom(eingabe);
  if (!(ein >> erste))
    return;
  const std::string text = fuzzAlsText(erste);
  CKampagne zweite;
  auto nochmal = fuzzStrom(text);
  if (!(nochmal >> zweite) || fuzzAlsText(zweite) != text)
    fuzzFehler("kampagne", "die geschriebene Kampagne liest sich nicht gleich zurueck: " + text.substr(0, 300),
               eingabe);
}

std::vector<std::string> szenarioProben()
{
  CSzenarioBeschreibung beschreibung;
  std::vector<std::string> proben = {fuzzAlsText(beschreibung)};
  for (const char * datei : {"global/data/szenarien/freiesspiel_strand.dat", "global/data/szenarien/kampagne_safari_01.dat",
                             "global/data/szenarien/kampagne_strand_01.dat"})
    proben.push_back(quellDatei(datei));
  return proben;
}

void pruefeSzenario(const std::string & eingabe)
{
  CSzenarioBeschreibung erste;
  auto ein = fuzzStrom(eingabe);
  if (!(ein >> erste))
    return;
  // A scenario that was taken keeps every rule: no guest class that allocates without bound, no start
  // money beyond what the arithmetic holds, however it grows.
  CUrlauberMixtur mixtur = *erste.getUrlauberMixtur();
  for (int woche = 0; woche < 3; ++woche)
    mixtur.werteUrlauberWachstumAus();
  for (const float klasse : {mixtur.getUrlauberKomfort3(), mixtur.getUrlauberKomfort4(), mixtur.getUrlauberKomfort5()})
    if (!(klasse >= 0.0f && klasse <= CUrlauberMixtur::mcMaxUrlauberJeKlasse))
      fuzzFehler("szenario", "eine Urlauberklasse ausserhalb ihrer Grenze: " + std::to_string(klasse), eingabe);
  for (std::uint32_t sitz = 0; sitz < 4; ++sitz)
    if (erste.getStartGeld(sitz) < 0 || erste.getStartGeld(sitz) > 100'000'000)
      fuzzFehler("szenario", "Startgeld ausserhalb seiner Regel: " + std::to_string(erste.getStartGeld(sitz)), eingabe);
  const std::string text = fuzzAlsText(erste);
  CSzenarioBeschreibung zweite;
  auto nochmal = fuzzStrom(text);
  if (!(nochmal >> zweite) || fuzzAlsText(zweite) != text)
    fuzzFehler("szenario", "die geschriebene Beschreibung liest sich nicht gleich zurueck: " + text.substr(0, 300),
               eingabe);
}

// ---- save games: loaded into a running game, which must survive every input
// A small game with its module manager, for one input; nothing of it outlives the check, so no
// part of it is left for the process's exit, where the registries it uses are already gone.
struct CFuzzSpiel
{
  CFuzzSpiel()
  {
    CSimulationsTestStandardParameter parameter(CIntvector2D(8, 8));
    if (!CSLSimulation::initialisiereUndStarte(parameter))
      fuzzFehler("spielstand", "kein Spiel zum Laden", "");
  }
  ~CFuzzSpiel() { CSLSimulation::beenden(); }
  CNorveltManager mManager;
};

std::vector<std::string> spielstandProben()
{
  CFuzzSpiel spiel;
  for (int i = 0; i < 30; ++i)
    CSLSimulation::getSimulation().schritt();
  return {fuzzAlsText(CSLSimulation::getSimulationsObjekt())};
}

void pruefeSpielstand(const std::string & eingabe)
{
  // Each input finds the world as the first did: a save names its setting, which redirects files.
  CDateiName::setWeltenPfad("");
  setzeZurueckZufallSimu(0);
  const std::string pfad = "benutzer/spielstaende/fuzz.sav";
  // Every second input (by its length) is sealed again after the mutation, so that what the mutation
  // changed reaches the readers as in a sound file; the others go as they came: unsealed, as a save
  // of an earlier build (the corpus), or with a seal that no longer matches, refused as damaged.
  schreibeFuzzDatei(pfad, eingabe.size() % 2 == 0 ? CSpielstandSiegel::versiegle(CSpielstandSiegel::ohneSiegel(eingabe))
                                                  : eingabe);
  // Started from the save as the load screen and the runner start it: a refused file starts no game,
  // and the half-read one is taken down before the call returns.
  CNorveltManager manager;
  CSimulationsParameter parameter;
  parameter.setSpielstandDateiName(CDateiName::wieGegeben(pfad));
  const bool gestartet = CSLSimulation::initialisiereUndStarte(parameter);
  if (gestartet != CSLSimulation::istInitialisiert())
    fuzzFehler("spielstand", gestartet ? "gestartet, aber kein Spiel laeuft" : "abgelehnt, aber ein Spiel laeuft", eingabe);
  if (!gestartet)
    return;
  // A game that started must run and write itself, and the same file loaded into it as the in-game
  // load does replaces it (or, refused, leaves it running). The in-game load of a refused file takes
  // the half-read game down the same way as the start did, so it is tried only here, where it is
  // cheap: no second game needs building first.
  CSLSimulation::getSimulation().schritt();
  (void)fuzzAlsText(CSLSimulation::getSimulationsObjekt());
  CSLSimulation::ladeSpielstandVon(pfad);
  if (!CSLSimulation::istInitialisiert())
    fuzzFehler("spielstand", "nach dem Laden laeuft kein Spiel mehr", eingabe);
  CSLSimulation::getSimulation().schritt();
  (void)fuzzAlsText(CSLSimulation::getSimulationsObjekt());
  CSLSimulation::beenden();
}

// ---- the path-system block of a save game: rails, factories and the four graphs with their
// indices, spliced into an otherwise sound save of a small game with a footpath. Whatever the block
// holds, the load is refused or the game runs; a refused load leaves the game before it running.
struct SWegeSystemSpielstand
{
  std::string mVorher;
  std::string mBlock;
  std::string mNachher;
};

// While it lives, the small game finds the game's own rail types and the rails of each kind of
// road, so that a footpath laid in it makes edges and nodes in the graphs.
struct CFuzzWegePfade
{
  CFuzzWegePfade()
  {
    schreibeFuzzDatei("fuzz/wege/schienen.dat", quellDatei("global/data/strassen/schienentypen.dat"));
    schreibeFuzzDatei("fuzz/wege/strassen.dat", quellDatei("global/data/strassen/strassentyp2schienenliste.dat"));
    std::string pfade = ckFuzzPfade;
    for (std::size_t stelle = pfade.find("fuzz/schienen.dat"); stelle != std::string::npos;
         stelle = pfade.find("fuzz/schienen.dat"))
      pfade.replace(stelle, std::string("fuzz/schienen.dat").size(), "fuzz/wege/schienen.dat");
    pfade.insert(pfade.rfind('}'), "%Strassentyp2SchienenListeDatei% = fuzz/wege/strassen.dat\n");
    schreibeFuzzDatei(CPfadeVerzeichnis::getDateiName(), pfade);
    CPfadeVerzeichnis::zuruecksetzen();
  }
  ~CFuzzWegePfade()
  {
    schreibeFuzzDatei(CPfadeVerzeichnis::getDateiName(), ckFuzzPfade);
    CPfadeVerzeichnis::zuruecksetzen();
  }
};

void ladeFuzzSchienenTypen()
{
  auto ein = fuzzStrom(quellDatei("global/data/strassen/schienentypen.dat"));
  ASchienenFabrikKlient::getSchienenFabrik().ladePrototypen(ein, "fuzz");
}

const SWegeSystemSpielstand & wegeSystemSpielstand()
{
  static const SWegeSystemSpielstand teile = [] {
    const CFuzzWegePfade pfade;
    CFuzzSpiel spiel;
    ladeFuzzSchienenTypen();
    CMap & map = *CMap::getSimulationsMap();
    // Two footpaths with a bend each, at the first places where they fit.
    for (const CKoordinate & ende : {CKoordinate(2, 2), CKoordinate(-2, 2)})
    {
      CMapIterator feld(&map);
      for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
      {
        CStrassenBauFlaeche flaeche(&map, feld.getKoordinate(), feld.getKoordinate() + ende);
        if (!flaeche.istStrasseBauenMoeglich(KStrassen::mcSA_Fussweg) ||
            !flaeche.kannStrasseVollstaendigGebautWerden(KStrassen::mcSA_Fussweg))
          continue;
        flaeche.StrasseBauenOhneSicherheitsabfrage(4);
        map.ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
        break;
      }
    }
    for (int i = 0; i < 30; ++i)
      CSLSimulation::getSimulation().schritt();
    const std::string text = fuzzAlsText(CSLSimulation::getSimulationsObjekt());
    const std::size_t anfang = text.find("\nWegeSystem [");
    const std::size_t ende = anfang == std::string::npos ? anfang : text.find("\nMap:\n", anfang);
    if (ende == std::string::npos)
      fuzzFehler("wegesystem", "der Spielstand hat keinen Block WegeSystem vor der Map", text.substr(0, 400));
    return SWegeSystemSpielstand{text.substr(0, anfang + 1), text.substr(anfang + 1, ende - anfang - 1),
                                 text.substr(ende)};
  }();
  return teile;
}

// The block, and copies of it damaged line by line as a careless hand or a broken disk would: the
// byte mutations of the driver seldom double or swap whole records.
std::vector<std::string> wegeSystemProben()
{
  const std::string & block = wegeSystemSpielstand().mBlock;
  std::vector<std::string> zeilen;
  std::istringstream ein(block);
  for (std::string zeile; std::getline(ein, zeile);)
    zeilen.push_back(zeile + "\n");
  const auto zusammen = [](const std::vector<std::string> & teile) {
    std::string text;
    for (const std::string & teil : teile)
      text += teil;
    return text;
  };
  std::vector<std::string> proben = {block};
  for (const char * anfang : {"v#", "k#", "Schiene( "})
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i)
      if (zeilen[i].starts_with(anfang))
      {
        std::vector<std::string> doppelt = zeilen;
        doppelt.insert(doppelt.begin() + static_cast<long>(i), zeilen.begin() + static_cast<long>(i),
                       zeilen.begin() + static_cast<long>(i) + 2);
        proben.push_back(zusammen(doppelt));
        std::vector<std::string> vertauscht = zeilen;
        std::swap(vertauscht[i], vertauscht[i + 1]);
        proben.push_back(zusammen(vertauscht));
        std::vector<std::string> ohne = zeilen;
        ohne.erase(ohne.begin() + static_cast<long>(i) + 1);
        proben.push_back(zusammen(ohne));
        break;
      }
  return proben;
}

void pruefeWegeSystem(const std::string & eingabe)
{
  const SWegeSystemSpielstand & teile = wegeSystemSpielstand();
  const CFuzzWegePfade pfade;
  CFuzzSpiel spiel;
  ladeFuzzSchienenTypen();
  schreibeFuzzDatei("benutzer/spielstaende/wegesystem.sav", teile.mVorher + eingabe + teile.mNachher);
  CSLSimulation::ladeSpielstandVon("benutzer/spielstaende/wegesystem.sav");
  if (!CSLSimulation::istInitialisiert())
    fuzzFehler("wegesystem", "nach dem Laden laeuft kein Spiel mehr", eingabe);
  for (int i = 0; i < 20; ++i)
    CSLSimulation::getSimulation().schritt();
  (void)fuzzAlsText(CSLSimulation::getSimulationsObjekt());
}

// ---- rail types
const char * const ckFuzzSchienen =
  "{\nWeg_A laufen { (0,0)@0\xB0 (1,1)@90\xB0 (2,2)@90\xB0 }\nStrasse_A fahren { (5,5)@180\xB0 (6,5)@180\xB0 }\n}\n";

std::vector<std::string> schienenProben() { return {ckFuzzSchienen, quellDatei("global/data/strassen/schienentypen.dat")}; }

void pruefeSchienen(const std::string & eingabe)
{
  CSchienenFabrik fabrik;
  auto ein = fuzzStrom(eingabe);
  if (!fabrik.ladePrototypen(ein, "fuzz"))
    return;
  // What was read writes itself and reads back the same.
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  aus << "{\n";
  for (const CSchienenTyp * typ : fabrik.getPrototypListe())
    aus << *typ << '\n';
  aus << "}\n";
  CSchienenFabrik zweite;
  auto nochmal = fuzzStrom(aus.str());
  if (!zweite.ladePrototypen(nochmal, "fuzz") || zweite.getPrototypListe().size() != fabrik.getPrototypListe().size())
    fuzzFehler("schienentypen", "geschriebene Schienentypen lesen sich nicht zurueck: " + aus.str().substr(0, 300), eingabe);
}

// ---- the building file
std::vector<std::string> gebaeudeProben() { return {quellDatei("global/data/gebaeude/gebaeude.dat"), "{\n}\n"}; }

void pruefeGebaeude(const std::string & eingabe)
{
  schreibeFuzzDatei("fuzz/gebaeude.dat", eingabe);
  CGebaeudeFabrik fabrik;
  for (const CGebaeudeTyp * typ : fabrik.getPrototypListe())
    (void)typ->getName();
}

// ---- one building type record, as a file of the type folder holds it (a type loaded by name)
std::vector<std::string> gebaeudeTypProben()
{
  return {quellDatei("global/data/typen/gebaeude/Luxushotel"), quellDatei("global/data/typen/gebaeude/FeriantenInformation"),
          quellDatei("global/data/typen/gebaeude/baustelle_2x2")};
}

void pruefeGebaeudeTyp(const std::string & eingabe)
{
  auto ein = fuzzStrom(eingabe);
  CGebaeudeTyp typ(ein);
  if (!ein)
    return;
  // What a reader took keeps its rules; a name holding a quote or a line end swallowed its mark.
  const std::string & name = typ.getName();
  if (name.find_first_of("\"\n\r") != std::string::npos || typ.getAusdehnungNO() < 1 || typ.getAusdehnungNO() > 16 ||
      typ.getAusdehnungSO() < 1 || typ.getAusdehnungSO() > 16 || typ.getKapazitaet() < 0 || typ.getBauPreis() < 0 ||
      typ.getUnterhalt() < 0 || typ.getKomfortKlasse() < 0 || typ.getKomfortKlasse() > 5 || typ.getBauzeit() < 0)
    fuzzFehler("gebaeudetyp", "ein Gebaeudetyp ausserhalb seiner Regel angenommen", eingabe);
  for (const std::string & addOn : typ.getAddOnNamenListe())
    if (addOn.find_first_of("{}\"") != std::string::npos)
      fuzzFehler("gebaeudetyp", "ein AddOn-Name mit einer Klammer angenommen", eingabe);
  // Written as a save writes it, the type reads back to the same text.
  const std::string text = fuzzAlsText(typ);
  auto nochmal = fuzzStrom(text);
  CGebaeudeTyp zweiter(nochmal);
  if (!nochmal || fuzzAlsText(zweiter) != text)
    fuzzFehler("gebaeudetyp", "geschrieben liest er sich nicht zurueck: " + text.substr(0, 300), eingabe);
}

// ---- the moving-object factory files (guests, cars, aircraft): one block each
std::vector<std::string> fabrikProben()
{
  return {quellDatei("global/data/fabriken/urlauberfabrik.dat"), quellDatei("global/data/fabriken/kfzfabrik.dat"),
          quellDatei("global/data/fabriken/lfzfabrik.dat")};
}

void pruefeFabrik(const std::string & eingabe)
{
  {
    CUrlauberFabrik fabrik;
    auto ein = fuzzStrom(eingabe);
    fabrik.ladePrototypBlock(ein);
  }
  {
    CKFZFabrik fabrik;
    auto ein = fuzzStrom(eingabe);
    fabrik.ladePrototypBlock(ein);
  }
  CLFZFabrik fabrik;
  auto ein = fuzzStrom(eingabe);
  fabrik.ladePrototypBlock(ein);
}

// ---- the staff file (four blocks by position) and the deck of event cards
std::vector<std::string> angestelltenProben() { return {quellDatei("global/data/angestellte/angestelltenfabrik.dat")}; }

void pruefeAngestellte(const std::string & eingabe)
{
  CBauarbeiterFabrik bauarbeiter;
  CBeraterFabrik berater;
  CAnimateurFabrik animateure;
  CSpionFabrik spione;
  auto ein = fuzzStrom(eingabe);
  CAngestelltenFabrikDatei::lade(ein, bauarbeiter, berater, animateure, spione);
  for (const auto * typ : bauarbeiter.getPrototypListe())
    if (typ->getEffektivitaet() < 1 || typ->getEffektivitaet() > 100 || typ->getGeschwindigkeit() < 1)
      fuzzFehler("angestellte", "ein Bauarbeitertyp ausserhalb seiner Regel angenommen", eingabe);
}

std::vector<std::string> ereignisKartenProben() { return {quellDatei("global/data/ereigniskarten/stapel.dat")}; }

void pruefeEreignisKarten(const std::string & eingabe)
{
  schreibeFuzzDatei("fuzz/stapel.dat", eingabe);
  CEreignisKartenFabrik stapel;
  stapel.initialisiereStapel("fuzz/stapel.dat");
  for (const CEreignisKarte & karte : stapel.getStapel())
    if (karte.getKarte()->getAusloeseDatum() > 100'000'000)
      fuzzFehler("ereigniskarten", "eine Karte jenseits ihrer Regel angenommen", eingabe);
}

// ---- the animation-type cache, as the game finds it at start
const char * const ckFuzzFigur =
  "Figur { blatt.png 3 (4,5) { (0,0,10,10) 0\xB0 laufen 0 (10,0,10,10) 90\xB0 laufen 0 (20,0,10,10) 90\xB0 laufen 1 } }";

CQuilbeckManager & fuzzGrafik()
{
  static std::unique_ptr<CQuilbeckManager> grafik = std::make_unique<CQuilbeckManager>();
  return *grafik;
}

void schreibeAnimationsQuellen()
{
  schreibeFuzzDatei("fuzz/schienen.dat", ckFuzzSchienen);
  schreibeFuzzDatei("fuzz/figur.txt", ckFuzzFigur);
  schreibeFuzzDatei("fuzz/animationen.dat", "AnimationsFabrik { %Data%figur.txt }");
  schreibeFuzzDatei("vorgaben/animationtonstrategien.cfg", "{ ATS_Immer 0 ATS_Regelmaessig 2 ATS_Wahrscheinlichkeit 100 }\n");
  schreibeFuzzDatei("benutzer/config/animationtonstrategien.cfg", "{ ATS_Immer 0 ATS_Regelmaessig 2 ATS_Wahrscheinlichkeit 100 }\n");
}

std::vector<std::string> animationsCacheProben()
{
  fuzzGrafik();
  schreibeAnimationsQuellen();
  std::error_code fehler;
  std::filesystem::remove("benutzer/cache/typen.cache", fehler);
  {
    CAnimationsFabrik fabrik;
    fabrik.initialisiereAnimationsTypen();
  }
  return {liesFuzzDatei("benutzer/cache/typen.cache")};
}

void pruefeAnimationsCache(const std::string & eingabe)
{
  fuzzGrafik();
  // The sources stay as the samples were made from, so the cache is taken as it is.
  schreibeFuzzDatei("benutzer/cache/typen.cache", eingabe);
  CAnimationsFabrik fabrik;
  fabrik.initialisiereAnimationsTypen();
  for (const CAnimationsTyp * typ : fabrik.getPrototypListe())
    for (int i = 0; i < typ->getAnzahlAnimationen(); ++i)
      (void)typ->getGrafikObjekt(i);
}

// ---- the animations of a building's graphics file (.ggd), one animation or chain each
std::vector<std::string> ggdProben()
{
  std::vector<std::string> proben;
  for (const char * datei : {"global/data/welt/gebaeude/Diskothek.ggd", "global/data/welt/gebaeude/Grillstation.ggd",
                             "global/data/welt/gebaeude/FeriantenInformation.ggd"})
  {
    // The file's own words up to its first animation are not the animation reader's.
    const std::string text = quellDatei(datei);
    for (const char * wort : {"Animationskette:", "Animation:"})
      if (const std::size_t stelle = text.find(wort); stelle != std::string::npos)
      {
        const std::string art = wort == std::string("Animation:") ? "E" : "K";
        proben.push_back(art + text.substr(stelle + std::string(wort).size()));
        break;
      }
  }
  proben.push_back("E < MinimalZeitZwischenZweiAnimationen = 1e30 > { 1 (0,0) GrafikObjekte [ ] }");
  proben.push_back("K < MaximalZeitZwischenZweiAnimationen = -2 > { < MinPause = nan > { 1 (0,0) GrafikObjekte [ ] } }");
  return proben;
}

void pruefeGgd(const std::string & eingabe)
{
  fuzzGrafik();
  if (eingabe.empty())
    return;
  // The animations are made by the manager's factory and go back to it before it goes.
  CNorveltManager manager;
  auto ein = fuzzStrom(eingabe.substr(1));
  const CGebaeudeTypAnimation animation(ein, eingabe.front() == 'E' ? CGebaeudeTypAnimation::EForm::Einzeln
                                                                     : CGebaeudeTypAnimation::EForm::Kette);
  if (animation.istGueltig() && (animation.getMinimalePause() < 0 || animation.getMaximalePause() < 0 ||
                                 animation.getMinimaleAuslastung() < 0.0f || animation.getMaximaleAuslastung() > 100.0f ||
                                 animation.getMinimaleTierQuote() < 0.0f || animation.getMaximaleTierQuote() > 100.0f))
    fuzzFehler("ggd", "eine Gebaeudeanimation ausserhalb ihrer Regel angenommen", eingabe);
}

// ---- a network cycle list of command texts, as a peer receives it
std::vector<std::string> zyklusProben()
{
  std::list<CBefehlAlsText> befehle;
  for (const auto & [name, prototyp] : ASimulationsBefehl::getRegistrierung())
  {
    befehle.emplace_back(prototyp->getAlsString());
    if (befehle.size() >= 6)
      break;
  }
  return {CSimulationsBefehlZyklus(3, 0x80000002u, befehle).getAlsString(),
          CSimulationsBefehlZyklus(0, 0x80000001u, {}).getAlsString()};
}

void pruefeZyklus(const std::string & eingabe)
{
  std::unique_ptr<ISimulationsBefehl> befehl(ASimulationsBefehl::newNachricht(eingabe));
  auto * zyklus = dynamic_cast<CSimulationsBefehlZyklus *>(befehl.get());
  if (!zyklus)
    return;
  for (const CBefehlAlsText & text : zyklus->getBefehle())
    std::unique_ptr<ISimulationsBefehl>(ASimulationsBefehl::newNachricht(text.getText()));
  const std::string text = zyklus->getAlsString();
  std::unique_ptr<ISimulationsBefehl> zurueck(ASimulationsBefehl::newNachricht(text));
  if (!zurueck || zurueck->getAlsString() != text)
    fuzzFehler("zyklus", "der geschriebene Zyklus liest sich nicht gleich zurueck: " + text.substr(0, 300), eingabe);
}

// ---- the headless runner's command file
std::vector<std::string> befehlsDateiProben()
{
  return {liesFuzzDatei(std::string(FERIANT_QUELLVERZEICHNIS) + "/tools/daten/spiellaeufer/befehle.txt")};
}

void pruefeBefehlsDatei(const std::string & eingabe)
{
  std::vector<SBefehlsZeile> zeilen;
  std::string fehler;
  if (!leseBefehlsZeilen(eingabe, "fuzz", zeilen, fehler))
    return;
  for (const SBefehlsZeile & zeile : zeilen)
    std::unique_ptr<ISimulationsBefehl>(ASimulationsBefehl::newNachricht(zeile.text));
}

// ---- the list of recently used addresses
std::vector<std::string> ipProben()
{
  std::ostringstream aus;
  CIPAdresseMenue::schreibeIPs(aus, {"10.0.0.1", "192.168.178.20", "127.0.0.1"});
  return {aus.str(), "{ }"};
}

void pruefeIPNummern(const std::string & eingabe)
{
  auto ein = fuzzStrom(eingabe);
  const std::list<std::string> ips = CIPAdresseMenue::leseIPs(ein);
  std::ostringstream erster;
  CIPAdresseMenue::schreibeIPs(erster, ips);
  auto nochmal = fuzzStrom(erster.str());
  std::ostringstream zweiter;
  CIPAdresseMenue::schreibeIPs(zweiter, CIPAdresseMenue::leseIPs(nochmal));
  if (erster.str() != zweiter.str())
    fuzzFehler("ipnummern", "zurueckgelesen anders: " + erster.str() + " / " + zweiter.str(), eingabe);
}

std::filesystem::path & fuzzWurzel()
{
  static std::filesystem::path wurzel;
  return wurzel;
}

void entferneFuzzWurzel()
{
  std::error_code fehler;
  if (!fuzzWurzel().empty())
    std::filesystem::remove_all(fuzzWurzel(), fehler);
}
} // namespace

const std::vector<SFuzzZiel> & fuzzZiele()
{
  static const std::vector<SFuzzZiel> ziele = {
    {"karte", kartenProben, pruefeKarte},
    {"szenariokarte", kartenProben, pruefeSzenarioKarte},
    {"befehle", befehlsProben, pruefeBefehl},
    {"strasse", strassenProben, pruefeStrasse},
    {"mobiltyp", mobilTypProben, pruefeMobilTyp},
    {"bildgroessen", bildgroessenProben, pruefeBildgroessen},
    {"woerterbuch", woerterbuchProben, pruefeWoerterbuch},
    {"konstanten", konstantenProben, pruefeKonstanten},
    {"konfiguration", konfigurationsProben, pruefeKonfiguration},
    {"pfadverzeichnis", pfadProben, pruefePfadverzeichnis},
    {"ausmasse", ausmassProben, pruefeAusmasse},
    {"kampagne", kampagnenProben, pruefeKampagne},
    {"szenario", szenarioProben, pruefeSzenario},
    {"spielstand", spielstandProben, pruefeSpielstand},
    {"wegesystem", wegeSystemProben, pruefeWegeSystem},
    {"schienentypen", schienenProben, pruefeSchienen},
    {"gebaeude", gebaeudeProben, pruefeGebaeude},
    {"gebaeudetyp", gebaeudeTypProben, pruefeGebaeudeTyp},
    {"ggd", ggdProben, pruefeGgd},
    {"fabriken", fabrikProben, pruefeFabrik},
    {"angestellte", angestelltenProben, pruefeAngestellte},
    {"ereigniskarten", ereignisKartenProben, pruefeEreignisKarten},
    {"animationscache", animationsCacheProben, pruefeAnimationsCache},
    {"zyklus", zyklusProben, pruefeZyklus},
    {"befehlsdatei", befehlsDateiProben, pruefeBefehlsDatei},
    {"ipnummern", ipProben, pruefeIPNummern},
  };
  return ziele;
}

const SFuzzZiel * findeFuzzZiel(const std::string & name)
{
  for (const SFuzzZiel & ziel : fuzzZiele())
    if (name == ziel.mName)
      return &ziel;
  return nullptr;
}

void bereiteFuzzUmgebungVor()
{
  static bool bereit = false;
  if (bereit)
    return;
  bereit = true;
  // Taken before the working directory changes, which a relative path is relative to.
  const char * datenVariable = std::getenv("FERIANT_FUZZ_DATEN");
  const std::filesystem::path daten =
    datenVariable && *datenVariable ? std::filesystem::absolute(datenVariable) : std::filesystem::path();
  std::string muster = (std::filesystem::temp_directory_path() / "feriant-fuzz-XXXXXX").string();
  if (char * pfad = mkdtemp(muster.data()))
  {
    fuzzWurzel() = pfad;
    std::filesystem::current_path(fuzzWurzel());
    std::atexit(entferneFuzzWurzel);
  }
  // The save target over the game's own data (its files, types and maps, copied, so that nothing
  // the game writes lands in the source tree): real saves name buildings, rails and settings that
  // the small data of the other targets do not hold, and would be refused at their first line.
  if (!daten.empty())
  {
    std::error_code fehler;
    for (const auto & eintrag : std::filesystem::directory_iterator(daten, fehler))
      if (eintrag.path().filename() != "benutzer")
        std::filesystem::copy(eintrag.path(), eintrag.path().filename(),
                              std::filesystem::copy_options::recursive, fehler);
    if (fehler || !std::filesystem::is_regular_file(CPfadeVerzeichnis::getDateiName()))
      fuzzFehler("umgebung", "FERIANT_FUZZ_DATEN ist kein Datenverzeichnis: " + daten.string(), "");
  }
  else
    schreibeFuzzDatei(CPfadeVerzeichnis::getDateiName(), ckFuzzPfade);
  CPfadeVerzeichnis::zuruecksetzen();
  KKonstanten::zuruecksetzen();
  // The readers log every fault they find; thousands of inputs would bury the driver's own lines.
  if (!std::getenv("FERIANT_FUZZ_LOG"))
    CLog::setEmpfaenger([](CLog::EStufe, const std::string &) {});
}
