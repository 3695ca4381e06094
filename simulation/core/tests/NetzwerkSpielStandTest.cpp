// Whether a game is played with others right now is the broker's word, never the scenario's kind:
// a network map played alone (its others gone, or loaded from a save) saves, loads and changes speed
// as any game. The rules that ask it are found in the sources, so that one added later that reads
// the scenario's kind instead fails here until it asks the right question.

#include "simulation/core/CNetzwerkSpielStand.h"
#include "simulation/core/tests/CMitAnderenSpielen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>


TEST(NetzwerkSpielStandTest, NurMitAnderenIstEsEinNetzwerkspiel)
{
  EXPECT_FALSE(CNetzwerkSpielStand::istNetzwerkSpiel());
  {
    CMitAnderenSpielen vermittler;
    EXPECT_TRUE(CNetzwerkSpielStand::istNetzwerkSpiel());
    EXPECT_STREQ(CNetzwerkSpielStand::warumNichtGespeichertWird(), "Im Netzwerkspiel wird nicht gespeichert.");
    // The last other human gone: the game is this machine's own.
    vermittler.mbAndere = false;
    EXPECT_FALSE(CNetzwerkSpielStand::istNetzwerkSpiel());
    EXPECT_EQ(CNetzwerkSpielStand::warumNichtGespeichertWird(), nullptr);
  }
  EXPECT_FALSE(CNetzwerkSpielStand::istNetzwerkSpiel());
}

// The scenario's kind ranks the players and picks the chapter's screens; these files may read it.
// Everything else that decides what a player may do asks CNetzwerkSpielStand.
TEST(NetzwerkSpielStandTest, DieArtDesSzenariosEntscheidetNichtUeberDasNetzwerkspiel)
{
  const std::set<std::string> erlaubt = {
    "agents/buildings/CSiegMenue.cpp",            // ranking page of a free or network map
    "gui/windows/CSpielErgebnisAnzeiger.cpp",     // ranked result of a free or network map
    "gui/windows/CSpielErgebnisAnzeiger.h",
    "gui/startscreens/CKapitelAnzeiger.cpp",      // which screen a chapter's entry opens
    "simulation/players/CSpielEndeBedingungen.cpp", // end rules of a free or network map
    "simulation/core/CSzenarioBeschreibung.h",    // the kind itself
    "simulation/core/CNetzwerkSpielStand.h",      // says why it is not asked
    "simulation/core/CKapitel.cpp",
    "simulation/core/CKapitel.h",
    "simulation/commands/CBefehlsHilfe.cpp",      // commands of a network map are checked again when carried out
  };
  const std::filesystem::path wurzel(FERIANT_QUELLVERZEICHNIS);
  std::set<std::string> gefunden;
  for (const char * ordner : {"agents", "app", "gui", "network", "simulation", "tools"})
    for (const auto & eintrag : std::filesystem::recursive_directory_iterator(wurzel / ordner))
    {
      const std::filesystem::path & pfad = eintrag.path();
      if (!eintrag.is_regular_file() || (pfad.extension() != ".cpp" && pfad.extension() != ".h") ||
          pfad.parent_path().filename() == "tests")
        continue;
      std::ifstream ein(pfad);
      const std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
      if (text.find("TypMultiPlayer") != std::string::npos || text.find("istMultiplayerTyp") != std::string::npos ||
          text.find("istMultiPlayerSpiel") != std::string::npos)
        gefunden.insert(std::filesystem::relative(pfad, wurzel).generic_string());
    }
  for (const std::string & datei : gefunden)
    EXPECT_TRUE(erlaubt.count(datei) != 0) << datei
                                           << " reads the scenario's kind: a rule about playing with others asks "
                                              "CNetzwerkSpielStand::istNetzwerkSpiel()";
}
