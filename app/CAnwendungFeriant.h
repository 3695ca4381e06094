#pragma once

#include "app/CAnwendung.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ANorveltManagerKlient.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

class CAnimationsManager;
class CSpielZustand;
class CSpieloberflaeche;
class CTextFeld;

// The application of a running game. Built once the start screens have created the simulation, it
// makes the game state, readies the simulation and GUI modules and builds the in-game surface. Its
// frame gate runs the simulation steps of a frame by the game speed, doubling them when a frame came
// late outside a network game. Debug displays and the frame log follow their global flags.
class CAnwendungFeriant : public CAnwendung,
                          public ALokalerSpielerKlient,
                          public ASimulationsKlientIntern,
                          public ASimulationsParameterKlient,
                          public ASpielZustandKlient,
                          public ANorveltManagerKlient
{
public:
  static constexpr std::uint32_t mcFrameAbstand = 40;  // ms between due frames
  static constexpr std::uint32_t mcSpaeterFrame = 80;  // ms after which a frame counts as late
  static constexpr std::size_t mcFramesImFenster = 60; // frame times the display averages

  CAnwendungFeriant();
  ~CAnwendungFeriant() override;

  bool istFrameFaellig() override;
  bool istBeendet() const override { return mBeendet; }
  std::uint32_t getWartezeitBisFrame() const override;

  CSpieloberflaeche * getSpieloberflaeche() const;
  CSpielZustand * getSpielZustandObjekt() const { return mpSpielZustand.get(); }
  CTextFeld * getFramesAnzeige() const { return mpFramesAnzeige; }
  const std::list<std::uint32_t> & getLetzteFrameZeiten() const { return mLetzteFrameZeiten; }
  const std::list<std::uint32_t> & getAlleFrameZeiten() const { return mAlleFrameZeiten; }

  // The frame-rate display's text for these frame times, oldest first; empty while their weighted
  // average is 0 (the display then keeps its text).
  static std::string getFramesText(const std::list<std::uint32_t> & zeiten);
  // The frame log's text for these frame times.
  static std::string getFrameProtokoll(const std::list<std::uint32_t> & zeiten);
  // Writes the frame log to this path (an older one moves back as NAME.1.log and so on, the way the
  // program log is kept); false with a log line when it cannot.
  static bool schreibeFrameProtokoll(const std::string & pfad, const std::list<std::uint32_t> & zeiten);
  // The simulation steps of a due frame dt ms after the last one.
  static int getSchritteProFrame(int geschwindigkeit, std::uint32_t dt, bool netzwerkSpiel, bool festerMausAblauf);
  // Brings the local player's first office into view; nothing when he has none.
  static void zeigeEigenesBuero(CSpielZustand & zustand);
  // Where the view of a game that begins stands: where its player left a loaded game, at his own
  // office in a new game that others play too (network or computer players); in a game of his alone
  // where the game state's file puts it, the map's own view in a tutorial, and else at his office
  // when the map's own view does not show it.
  static void stelleErsteAnsichtEin(CSpielZustand & zustand);
  // Whether the local player sees his first office on the map as the game opens: above the status
  // bar, beneath neither the overview map nor the window the game opens with; true when he has none.
  static bool istEigenesBueroZuSehen(const CSpielZustand & zustand);
  // Whether the game is a tutorial lesson.
  static bool istTutorial();
  // The game state's settings read when a game begins.
  static constexpr const char * mcErsteAnsichtsDatei = "%Spielstaende%Spielstand_.sav";
  // Whether another player than the local one has an office on the map.
  static bool stehenFremdeBueros();

private:
  void aktualisiereDebugAnzeigen(std::uint32_t dt);
  void aktualisiereFramesAnzeige(std::uint32_t dt);
  CTextFeld * erstelleDebugAnzeige(int x, int y, int breite, int hoehe, std::uint32_t groesse, bool umbruch);

  std::unique_ptr<CAnimationsManager> mpAnimationsManager;
  std::unique_ptr<CSpielZustand> mpSpielZustand;
  std::uint32_t mLetzterFrame = 0;
  std::list<std::uint32_t> mLetzteFrameZeiten;
  std::list<std::uint32_t> mAlleFrameZeiten;
  bool mBeendet = false;
  CTextFeld * mpZufallsZahlAnzeige = nullptr; // children of the main view
  CTextFeld * mpFramesAnzeige = nullptr;
  CTextFeld * mpUrlauberPoolAnzeige = nullptr;
  CTextFeld * mpVideoSpeicherAnzeige = nullptr;
};
