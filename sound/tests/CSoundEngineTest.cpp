#include "sound/CSoundEngine.h"

#include "foundation/CEreignisBehandler0.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/GleichGelesen.h"
#include "sound/CEffekteEngine.h"
#include "sound/CTonEngine.h"
#include "sound/tests/TonTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace
{
// Counts the end events it hears; optionally unsubscribes itself from inside the handler.
class CEndeZaehler
{
public:
  CEndeZaehler(CSoundEngine & engine, std::string name) : mEngine(engine), mName(std::move(name)) {}
  void beiEnde()
  {
    ++mAnzahl;
    if (mAbmeldenImHandler)
      mAbmeldungAngenommen = mEngine.abmeldenVonSoundEndeInfo(mName, &mVerbindung);
  }

  CSoundEngine & mEngine;
  std::string mName;
  int mAnzahl = 0;
  bool mAbmeldenImHandler = false;
  bool mAbmeldungAngenommen = false;
  CEreignisBehandler0<CEndeZaehler> mVerbindung{this, &CEndeZaehler::beiEnde};
};

class CSoundEngineTest : public CTonTestUmgebung
{
protected:
  CSoundEngineTest()
  {
    schreibeWav("global/sound/kurz.wav", 0.05);
    schreibeWav("global/sound/lang.wav", 3.0);
    schreibeWav("global/sound/mittel.wav", 0.15, 660.0);
  }

  void schreibeListe(const std::string & inhalt, const std::string & datei = "liste.cfg")
  {
    mWurzel.schreibe("global/data/welt/" + datei, inhalt);
  }
  static CDateiName liste(const std::string & datei = "liste.cfg") { return CDateiName("%WeltDaten%" + datei); }

  bool istAbgespielt(const std::string & name) const
  {
    const auto & liste = mpEngine->getAbgespielteSounds();
    return std::find(liste.begin(), liste.end(), name) != liste.end();
  }

  std::unique_ptr<CSoundEngine> mpEngine = std::make_unique<CSoundEngine>();
};
} // namespace

// Kept sounds are loaded with the list, on-demand ones not; a later entry of a name replaces the
// earlier one, also from a list added later; a missing list changes nothing.
TEST_F(CSoundEngineTest, ListenLadenErgaenzenUndErsetzen)
{
  schreibeListe("{\nKlick = sound/kurz.wav NACHLADEN\nGong = sound/mittel.wav SOFORT\n"
                "Klick = sound/lang.wav NACHLADEN\n}\n");
  mpEngine->ladeNeueSoundListe(liste());
  ASSERT_NE(mpEngine->getSound("Klick"), nullptr);
  EXPECT_EQ(mpEngine->getSound("Klick")->getDateiName().getName(), "global/sound/lang.wav");
  EXPECT_FALSE(mpEngine->getSound("Klick")->istSoundImRam());
  EXPECT_EQ(mpEngine->getSound("Klick")->getDatenZeiger(), nullptr);
  ASSERT_NE(mpEngine->getSound("Gong"), nullptr);
  EXPECT_TRUE(mpEngine->getSound("Gong")->istSoundImRam());
  EXPECT_NE(mpEngine->getSound("Gong")->getDatenZeiger(), nullptr);

  schreibeListe("{ Gong = sound/kurz.wav NACHLADEN Neu = sound/kurz.wav NACHLADEN }", "dazu.cfg");
  mpEngine->ergaenzeSoundListe(liste("dazu.cfg"));
  EXPECT_EQ(mpEngine->getSound("Gong")->getDateiName().getName(), "global/sound/kurz.wav");
  EXPECT_EQ(mpEngine->getSound("Gong")->getDatenZeiger(), nullptr);
  EXPECT_NE(mpEngine->getSound("Neu"), nullptr);
  EXPECT_NE(mpEngine->getSound("Klick"), nullptr);

  mpEngine->ladeNeueSoundListe(liste("fehlt.cfg"));
  mpEngine->ergaenzeSoundListe(liste("fehlt.cfg"));
  EXPECT_NE(mpEngine->getSound("Klick"), nullptr);
  EXPECT_NE(mpEngine->getSound("Neu"), nullptr);

  // A new list replaces the whole table.
  schreibeListe("{ Allein = sound/kurz.wav NACHLADEN }", "neu.cfg");
  mpEngine->ladeNeueSoundListe(liste("neu.cfg"));
  EXPECT_EQ(mpEngine->getSound("Klick"), nullptr);
  EXPECT_NE(mpEngine->getSound("Allein"), nullptr);
}

// Broken lists end where they break, named with file and line; what was read before stays.
TEST_F(CSoundEngineTest, KaputteListenEndenAmDateiende)
{
  struct SFall
  {
    const char * inhalt;
    const char * grund;
  } const faelle[] = {
    {"{ Eins = sound/kurz.wav NACHLADEN", "die Soundliste: \"}\" fehlt, die Datei ist zu Ende"},
    {"{ Eins = sound/kurz.wav NACHLADEN Zwei = sound/", "der Klang Zwei: die Art des Ladens fehlt"},
    {"{ Eins = sound/kurz.wav NACHLADEN Zwei", "der Klang Zwei: \"=\" fehlt"},
    {"{ Eins = sound/kurz.wav NACHLADEN { Zwei = sound/kurz.wav NACHLADEN }", "die Soundliste: \"}\" erwartet, \"{\" gefunden"},
  };
  for (const SFall & fall : faelle)
  {
    CLogMitschnitt log;
    schreibeListe(fall.inhalt, "kaputt.cfg");
    mpEngine->ladeNeueSoundListe(liste("kaputt.cfg"));
    EXPECT_NE(mpEngine->getSound("Eins"), nullptr) << fall.inhalt;
    EXPECT_EQ(mpEngine->getSound("Zwei"), nullptr) << fall.inhalt;
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Datei global/data/welt/kaputt.cfg: Block Soundliste, Zeile 1: " +
                                                     std::string(fall.grund)))
      << fall.inhalt << "\n" << log.zeile(CLog::EStufe::Fehler, "");
  }
  // An unknown mode or a missing sound file is named with its line, and the entry kept.
  {
    CLogMitschnitt log;
    schreibeListe("{\nEins = sound/kurz.wav NACHLADN\nZwei = sound/fehlt.wav NACHLADEN\n}\n", "kaputt.cfg");
    mpEngine->ladeNeueSoundListe(liste("kaputt.cfg"));
    EXPECT_NE(mpEngine->getSound("Eins"), nullptr);
    EXPECT_NE(mpEngine->getSound("Zwei"), nullptr);
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Zeile 2: der Klang Eins: die Art des Ladens \"NACHLADN\""));
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Zeile 3: der Klang Zwei: ")) << log.zeile(CLog::EStufe::Fehler, "");
  }
  // An empty file and a lone brace give an empty table without a hang.
  for (const char * inhalt : {"", "{", "{ }"})
  {
    schreibeListe(inhalt, "leer.cfg");
    CSoundEngine engine;
    engine.ergaenzeSoundListe(liste("leer.cfg"));
    EXPECT_EQ(engine.getSound("}"), nullptr);
  }
}

// The opening brace and the separator after a name are taken whatever they are: the same sounds, and
// the other character named with its line. A list without its brace loses its first name's first
// letter, as it always has.
TEST_F(CSoundEngineTest, NichtGepruefteZeichenLesenSichWieDieUeblichen)
{
  const auto lies = [&](const std::string & text) {
    schreibeListe(text, "zeichen.cfg");
    CSoundEngine engine;
    engine.ladeNeueSoundListe(liste("zeichen.cfg"));
    std::string aus;
    for (const char * name : {"Eins", "Zwei", "ins"})
    {
      CSound * klang = engine.getSound(name);
      aus += std::string(name) + ": " + (klang ? klang->getDateiName().getName() : "-") + "\n";
    }
    return aus;
  };
  const std::string eins = "Eins = sound/kurz.wav NACHLADEN\n", zwei = "Zwei = sound/mittel.wav NACHLADEN\n";
  pruefeGleichGelesen({{"die oeffnende Klammer", "{\n" + eins + zwei + "}\n", "[\n" + eins + zwei + "}\n", 1},
                       {"der Trenner", "{\n" + eins + zwei + "}\n", "{\n" + eins + "Zwei : sound/mittel.wav NACHLADEN\n}\n", 3}},
                      lies);
  EXPECT_EQ(lies("{\n" + eins + zwei + "}\n"), "Eins: global/sound/kurz.wav\nZwei: global/sound/mittel.wav\nins: -\n");
  EXPECT_EQ(lies(eins + zwei + "}\n"), "Eins: -\nZwei: global/sound/mittel.wav\nins: global/sound/kurz.wav\n");
}

// Two starts of one name sound together, and the end is settled once for both; a subscription is
// taken only between start and settling.
TEST_F(CSoundEngineTest, ZweimalSpielenEinEnde)
{
  schreibeListe("{ Gong = sound/mittel.wav SOFORT }");
  mpEngine->ladeNeueSoundListe(liste());
  CEndeZaehler zaehler(*mpEngine, "Gong");
  EXPECT_FALSE(mpEngine->anmeldenAnSoundEndeInfo("Gong", &zaehler.mVerbindung));
  EXPECT_FALSE(mpEngine->abmeldenVonSoundEndeInfo("Gong", &zaehler.mVerbindung));

  mpEngine->playSound("Gong");
  mpEngine->playSound("Gong");
  EXPECT_EQ(mpEngine->getAbgespielteSounds(), (std::vector<std::string>{"Gong", "Gong"}));
  EXPECT_TRUE(mpEngine->anmeldenAnSoundEndeInfo("Gong", &zaehler.mVerbindung));
  ASSERT_TRUE(tickeBis([&] { return zaehler.mAnzahl > 0; }));
  ticke(20);
  EXPECT_EQ(zaehler.mAnzahl, 1);
  EXPECT_TRUE(mpEngine->getAbgespielteSounds().empty());
  EXPECT_FALSE(mpEngine->anmeldenAnSoundEndeInfo("Gong", &zaehler.mVerbindung));
  // A kept sound stays loaded after its end.
  EXPECT_NE(mpEngine->getSound("Gong")->getDatenZeiger(), nullptr);
}

// Unsubscribing from inside the end handler is accepted and takes effect after that firing.
TEST_F(CSoundEngineTest, AbmeldenImEndeHandler)
{
  schreibeListe("{ Gong = sound/kurz.wav SOFORT }");
  mpEngine->ladeNeueSoundListe(liste());
  CEndeZaehler zaehler(*mpEngine, "Gong");
  zaehler.mAbmeldenImHandler = true;
  mpEngine->playSound("Gong");
  ASSERT_TRUE(mpEngine->anmeldenAnSoundEndeInfo("Gong", &zaehler.mVerbindung));
  ASSERT_TRUE(tickeBis([&] { return zaehler.mAnzahl > 0; }));
  EXPECT_TRUE(zaehler.mAbmeldungAngenommen);
  EXPECT_EQ(mpEngine->getSound("Gong")->getEndeEreignis()->getAnzahl(), 0);

  zaehler.mAbmeldenImHandler = false;
  mpEngine->playSound("Gong");
  ASSERT_TRUE(tickeBis([&] { return mpEngine->getAbgespielteSounds().empty(); }));
  EXPECT_EQ(zaehler.mAnzahl, 1);
}

// A sound over before the clean-up first looked still reports its end, once.
TEST_F(CSoundEngineTest, KurzerSoundMeldetSeinEndeTrotzdem)
{
  schreibeListe("{ Klick = sound/kurz.wav NACHLADEN Fehlt = sound/gibtesnicht.wav NACHLADEN }");
  mpEngine->ladeNeueSoundListe(liste());
  CEndeZaehler klick(*mpEngine, "Klick");
  CEndeZaehler fehlt(*mpEngine, "Fehlt");
  mpEngine->playSound("Klick");
  mpEngine->playSound("Fehlt"); // nothing to play: over at once
  ASSERT_TRUE(mpEngine->anmeldenAnSoundEndeInfo("Klick", &klick.mVerbindung));
  ASSERT_TRUE(mpEngine->anmeldenAnSoundEndeInfo("Fehlt", &fehlt.mVerbindung));
  // Long enough for the short sound to be over before the first clean-up on an idle machine; on a
  // busy one the clean-up may still hear it, and then its end comes later, as for any sound.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(tickeBis([&] { return klick.mAnzahl > 0 && fehlt.mAnzahl > 0; }));
  ticke(5 * (CSoundEngine::mcUngehoertBisEnde + 1));
  EXPECT_EQ(klick.mAnzahl, 1);
  EXPECT_EQ(fehlt.mAnzahl, 1);
  EXPECT_TRUE(mpEngine->getAbgespielteSounds().empty());
}

// An on-demand sound is loaded by its play, given back after its end, and loaded again by the next play.
TEST_F(CSoundEngineTest, NachladenFreigebenUndWiederLaden)
{
  schreibeListe("{ Klick = sound/kurz.wav NACHLADEN }");
  mpEngine->ladeNeueSoundListe(liste());
  CSound * klick = mpEngine->getSound("Klick");
  EXPECT_EQ(klick->getDatenZeiger(), nullptr);
  for (int runde = 0; runde < 2; ++runde)
  {
    mpEngine->playSound("Klick");
    EXPECT_NE(klick->getDatenZeiger(), nullptr);
    ASSERT_TRUE(tickeBis([&] { return mpEngine->getAbgespielteSounds().empty(); }));
    EXPECT_EQ(klick->getDatenZeiger(), nullptr);
  }
}

// Entries of one file share its segment: settling the on-demand one leaves the kept one loaded.
// Is the on-demand entry first in name order, it finds no loaded segment and loads its own.
TEST_F(CSoundEngineTest, GeteilteSegmente)
{
  schreibeListe("{ A = sound/kurz.wav SOFORT B = sound/kurz.wav NACHLADEN }");
  mpEngine->ladeNeueSoundListe(liste());
  IDirectMusicSegment8 * behalten = mpEngine->getSound("A")->getDatenZeiger();
  ASSERT_NE(behalten, nullptr);
  mpEngine->playSound("B");
  EXPECT_EQ(mpEngine->getSound("B")->getDatenZeiger(), behalten);
  ASSERT_TRUE(tickeBis([&] { return mpEngine->getAbgespielteSounds().empty(); }));
  EXPECT_EQ(mpEngine->getSound("A")->getDatenZeiger(), behalten);
  mpEngine->playSound("A"); // still playable
  ASSERT_TRUE(tickeBis([&] { return mpEngine->getAbgespielteSounds().empty(); }));

  schreibeListe("{ A = sound/kurz.wav NACHLADEN B = sound/kurz.wav SOFORT }", "umgekehrt.cfg");
  mpEngine->ladeNeueSoundListe(liste("umgekehrt.cfg"));
  IDirectMusicSegment8 * festesB = mpEngine->getSound("B")->getDatenZeiger();
  mpEngine->playSound("A");
  EXPECT_NE(mpEngine->getSound("A")->getDatenZeiger(), nullptr);
  EXPECT_NE(mpEngine->getSound("A")->getDatenZeiger(), festesB);
  ASSERT_TRUE(tickeBis([&] { return mpEngine->getAbgespielteSounds().empty(); }));
  EXPECT_EQ(mpEngine->getSound("A")->getDatenZeiger(), nullptr);
  EXPECT_EQ(mpEngine->getSound("B")->getDatenZeiger(), festesB);
}

// Stopping an unknown name or a sound not loaded stops nothing else and adds no entry; stopping
// the sound itself ends it.
TEST_F(CSoundEngineTest, StopSoundTrifftNurDenGenanntenSound)
{
  schreibeListe("{ Lang = sound/lang.wav SOFORT Spaeter = sound/kurz.wav NACHLADEN }");
  mpEngine->ladeNeueSoundListe(liste());
  CEndeZaehler lang(*mpEngine, "Lang");
  mpEngine->playSound("Lang");
  ASSERT_TRUE(mpEngine->anmeldenAnSoundEndeInfo("Lang", &lang.mVerbindung));
  ASSERT_TRUE(tickeBis([&] { return mpEngine->getSound("Lang")->getWarVorherSchonAmSpielen(); }));

  std::string unbekannt = "Unbekannt";
  std::string spaeter = "Spaeter";
  mpEngine->stopSound(unbekannt);
  mpEngine->stopSound(spaeter);
  EXPECT_EQ(mpEngine->getSound("Unbekannt"), nullptr);
  ticke(20);
  EXPECT_EQ(lang.mAnzahl, 0);
  EXPECT_TRUE(mpEngine->getSound("Lang")->getWarVorherSchonAmSpielen());

  std::string name = "Lang";
  mpEngine->stopSound(name);
  ASSERT_TRUE(tickeBis([&] { return lang.mAnzahl > 0; }, 1000));
  EXPECT_EQ(lang.mAnzahl, 1);
}

// With sound off nothing starts and nothing ends later; the flag is saved at once.
TEST_F(CSoundEngineTest, SoundAusSpieltNichts)
{
  schreibeListe("{ Gong = sound/kurz.wav SOFORT }");
  mpEngine->ladeNeueSoundListe(liste());
  mpEngine->setSoundZustand(false);
  EXPECT_FALSE(mpEngine->getSoundZustand());
  EXPECT_FALSE(CHelfer::istGlobalesFlagGesetzt("Sound"));
  EXPECT_NE(mWurzel.lies("benutzer/config/konfiguration.ini").find("SOUND aus"), std::string::npos);
  mpEngine->playSound("Gong");
  CEffekteEngine effekte;
  CTonEngine::setSoundEngine(mpEngine.get());
  effekte.SpieleEffekt("Gong");
  EXPECT_TRUE(mpEngine->getAbgespielteSounds().empty());

  mpEngine->setSoundZustand(true);
  EXPECT_NE(mWurzel.lies("benutzer/config/konfiguration.ini").find("SOUND an"), std::string::npos);
  effekte.SpieleEffekt("Unbekannt");
  EXPECT_TRUE(mpEngine->getAbgespielteSounds().empty());
  effekte.SpieleEffekt("Gong");
  EXPECT_EQ(mpEngine->getAbgespielteSounds(), std::vector<std::string>{"Gong"});
  CTonEngine::setSoundEngine(nullptr);
}

// Resetting stops everything and settles every started sound once; so does a new list, before
// the old table goes.
TEST_F(CSoundEngineTest, ZuruecksetzenErledigtJedesEnde)
{
  schreibeListe("{ Lang = sound/lang.wav SOFORT Auch = sound/lang.wav NACHLADEN }");
  mpEngine->ladeNeueSoundListe(liste());
  CEndeZaehler lang(*mpEngine, "Lang");
  CEndeZaehler auch(*mpEngine, "Auch");
  mpEngine->playSound("Lang");
  mpEngine->playSound("Lang");
  mpEngine->playSound("Auch");
  ASSERT_TRUE(mpEngine->anmeldenAnSoundEndeInfo("Lang", &lang.mVerbindung));
  ASSERT_TRUE(mpEngine->anmeldenAnSoundEndeInfo("Auch", &auch.mVerbindung));
  mpEngine->AlleSoundZuruecksetzen();
  EXPECT_EQ(lang.mAnzahl, 1);
  EXPECT_EQ(auch.mAnzahl, 1);
  EXPECT_TRUE(mpEngine->getAbgespielteSounds().empty());

  // The subscription belongs to the entry and hears this start's end too.
  mpEngine->playSound("Lang");
  schreibeListe("{ Anders = sound/kurz.wav NACHLADEN }", "anders.cfg");
  mpEngine->ladeNeueSoundListe(liste("anders.cfg"));
  EXPECT_EQ(lang.mAnzahl, 2);
  EXPECT_EQ(mpEngine->getSound("Lang"), nullptr);
}

// A file that exists but is no sound: the entry stays without a segment, with a log line.
TEST_F(CSoundEngineTest, UnlesbareDateiGibtKeinSegment)
{
  mWurzel.schreibe("global/sound/kaputt.wav", "kein Klang");
  schreibeListe("{ Kaputt = sound/kaputt.wav SOFORT }");
  CLogMitschnitt log;
  mpEngine->ladeNeueSoundListe(liste());
  ASSERT_NE(mpEngine->getSound("Kaputt"), nullptr);
  EXPECT_EQ(mpEngine->getSound("Kaputt")->getDatenZeiger(), nullptr);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Sound nicht gefunden"));
  mpEngine->playSound("Kaputt");
  EXPECT_EQ(mpEngine->getSound("Kaputt")->getDatenZeiger(), nullptr);
}
