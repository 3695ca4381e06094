#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/CStrasse.h"

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>

namespace
{
using TListe = std::list<std::string>;

class CStrassentyp2SchienenListeTest : public ::testing::Test
{
protected:
  CStrassentyp2SchienenListeTest()
  {
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CStrassentyp2SchienenListe::zuruecksetzen();
    mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(),
                     "{\n%Strassentyp2SchienenListeDatei% = data/strassen/liste.dat\n}\n");
  }
  ~CStrassentyp2SchienenListeTest() override
  {
    CStrassentyp2SchienenListe::zuruecksetzen();
    CPfadeVerzeichnis::zuruecksetzen();
  }

  void schreibeListe(const std::string & inhalt) { mWurzel.schreibe("global/data/strassen/liste.dat", inhalt); }

  static CStrasse strasse(unsigned int art, std::uint32_t stueck)
  {
    CStrasse s;
    for (unsigned int a : {1u, 2u, 4u})
      if ((art & a) != 0)
        s.addStrasse(a, (stueck / CStrasse::getNibbleFaktor(a)) & 0xF);
    return s;
  }

  CTestDatenWurzel mWurzel;
};
} // namespace

TEST_F(CStrassentyp2SchienenListeTest, KombinationenWerdenAusEinzelartenAbgeleitet)
{
  schreibeListe("{\r\n(1,3) : { Strasse_B Strasse_A }\r\n(4,0x300) : { Weg_A Strasse_A\tWeg_B }\r\n"
                "(2,060) : { Piste }\r\n}\r\n");
  CLogMitschnitt log;
  EXPECT_EQ(strasse(1, 3).getSchienenTypNamenListe(7), (TListe{"Strasse_B", "Strasse_A"}));
  EXPECT_EQ(strasse(5, 0x303).getSchienenTypNamenListe(7), (TListe{"Strasse_A", "Strasse_B", "Weg_A", "Weg_B"}));
  EXPECT_EQ(strasse(3, 0x21).getSchienenTypNamenListe(7), (TListe{"Strasse_B", "Strasse_A"}));
  // Octal 060 is 48, the map-road mask 3.
  EXPECT_EQ(strasse(6, 0x330).getSchienenTypNamenListe(7), (TListe{"Piste", "Strasse_A", "Weg_A", "Weg_B"}));
  // Only the asked kinds count: the footpath network sees the footpath alone.
  EXPECT_EQ(strasse(5, 0x303).getSchienenTypNamenListe(4), (TListe{"Weg_A", "Strasse_A", "Weg_B"}));
  EXPECT_TRUE(strasse(5, 0x303).getSchienenTypNamenListe(2).empty());
  EXPECT_TRUE(strasse(1, 5).getSchienenTypNamenListe(1).empty());
  EXPECT_EQ(log.anzahl(), 0u);
}

TEST_F(CStrassentyp2SchienenListeTest, SpaeterEintragErsetztFrueheren)
{
  schreibeListe("{ (1,3) : { A } (1,3) : { B C } }");
  EXPECT_EQ(strasse(1, 3).getSchienenTypNamenListe(1), (TListe{"B", "C"}));
}

// A list that breaks off keeps what was read and still derives the combinations; the reader stops
// at the end of the file instead of waiting for a closing brace.
TEST_F(CStrassentyp2SchienenListeTest, AbgebrocheneOderFehlendeDateiEndetDasLaden)
{
  for (const char * inhalt : {"{ (1,3) : { A } (4,0x300) : { W", "{ (1,3) : { A } (4,", "{ (1,3) : { A }"})
  {
    CStrassentyp2SchienenListe::zuruecksetzen();
    schreibeListe(inhalt);
    CLogMitschnitt log;
    EXPECT_EQ(strasse(1, 3).getSchienenTypNamenListe(1), TListe{"A"}) << inhalt;
    EXPECT_EQ(strasse(5, 0x303).getSchienenTypNamenListe(5), TListe{"A"}) << inhalt;
    // The list's own report, and the reading rule's where a number breaks off.
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "ist fehlerhaft")) << inhalt;
    EXPECT_LE(log.anzahl(CLog::EStufe::Fehler), 2u) << inhalt;
  }
  CStrassentyp2SchienenListe::zuruecksetzen();
  std::filesystem::remove(mWurzel.pfad() / "global/data/strassen/liste.dat");
  CLogMitschnitt log;
  EXPECT_TRUE(strasse(1, 3).getSchienenTypNamenListe(1).empty());
  EXPECT_TRUE(CStrassentyp2SchienenListe::istGeladen());
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

// A bracket lost or doubled, or a text after the list, breaks the grammar with the file and the line
// instead of reading the next entry as rail-type names; a name no rail type has is named with its
// line once the rail types are known, and no road lays it.
TEST_F(CStrassentyp2SchienenListeTest, KlammernUndNamenWerdenMitZeileGeprueft)
{
  struct SFall
  {
    const char * inhalt;
    const char * meldung;
  };
  const SFall faelle[] = {
    {"{\n(1,5) : { B }\n(1,3) : { A }\n(1,5) : { B \n(1,6) : { C }\n}", "Zeile 5: die Schienentypen des Strassentyps: \"}\" erwartet, \"(\" gefunden"},
    {"{\n(1,3) : { A }\n(1,5 : { B }\n}", "Zeile 3: Strassentyp: "},
    {"{\n(1,3) : { A }\n(1,5) : { { B }\n}", "Zeile 3: die Schienentypen des Strassentyps: \"}\" erwartet, \"{\" gefunden"},
    {"{\n(1,3) : { A } }\n(1,5) : { B }\n}", "Zeile 3: die Strassentypen: nach dem Ende der Liste steht noch \"(\""},
    {"{\n(1,3) : { A }\n(1,5) : { B }\n", "die Strassentypen: \"}\" fehlt, die Datei ist zu Ende"},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.inhalt);
    CStrassentyp2SchienenListe::zuruecksetzen();
    schreibeListe(fall.inhalt);
    CLogMitschnitt log;
    EXPECT_EQ(strasse(1, 3).getSchienenTypNamenListe(1), TListe{"A"});
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "liste.dat: Block Strassentypen, ")) << log.zeile(CLog::EStufe::Fehler, "");
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.meldung)) << log.zeile(CLog::EStufe::Fehler, "");
  }

  CStrassentyp2SchienenListe::zuruecksetzen();
  schreibeListe("{\n(1,3) : { A Aq }\n(1,5) : { A }\n}");
  CLogMitschnitt log;
  CStrassentyp2SchienenListe::pruefeSchienenTypNamen([](const std::string & name) { return name == "A"; });
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "liste.dat, Zeile 2: den Schienentyp \"Aq\" gibt es nicht"))
    << log.zeile(CLog::EStufe::Fehler, "");
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  EXPECT_EQ(strasse(1, 3).getSchienenTypNamenListe(1), TListe{"A"});
}

// The shipped list: every field that carries roads gets rails, both ways along every pair of edges.
TEST(CStrassentyp2SchienenListeDatenTest, MitgelieferteListe)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  CStrassentyp2SchienenListe::zuruecksetzen();
  {
    CLogMitschnitt log;
    CStrasse weg;
    weg.addStrasse(KStrassen::mcSA_Fussweg, KStrassen::mcSS_LURO);
    EXPECT_EQ(weg.getSchienenTypNamenListe(4), (TListe{"Weg_LU_RO", "Weg_RO_LU"}));
    CStrasse sackgasse;
    sackgasse.addStrasse(KStrassen::mcSA_KartenStrasse, KStrassen::mcSS_LO);
    EXPECT_EQ(sackgasse.getSchienenTypNamenListe(3), TListe{"KFZWende_LO"});
    for (unsigned int art : {1u, 2u, 4u})
      for (unsigned int maske = 1; maske < 16; ++maske)
      {
        CStrasse s;
        s.addStrasse(art, maske);
        const int kanten = std::popcount(maske);
        const std::size_t erwartet = kanten == 1 ? 1u : static_cast<std::size_t>(kanten * (kanten - 1));
        EXPECT_EQ(s.getSchienenTypNamenListe(art).size(), erwartet) << art << " " << maske;
      }
    EXPECT_EQ(log.anzahl(), 0u);
  }
  CStrassentyp2SchienenListe::zuruecksetzen();
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
}
