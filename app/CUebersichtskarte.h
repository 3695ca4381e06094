#pragma once

#include "app/KUebersichtskarte.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisBehandler2.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/KUntergrund.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/framework/views/CTView.h"
#include "gui/gamestate/KSpielansicht.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/core/KSpieler.h"
#include "simulation/core/KZoom.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/KStrassen.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class CRahmenDekorierer;
class CRechteck;
class CSpielMenueModus;
class IGebaeude;
class IGrafikObjekt;

// The minimap of a running game: the whole map as one small picture, one pixel per field, stretched
// over the view. A field shows its building, else its road, else its ground, darker the higher it
// lies; while the tool mode asks for it, fields where the local player may not build are darkened.
// Markers show the local player's staff (the selected member in a picture of its own) and other
// players' spies. A frame marks the part of the map the game view shows. Holding the left button
// moves the game view there; the in-game surface wires its two zoom buttons to the zoom reactions.
//
// The picture follows change events only, never a poll of the map: changed fields are queued and
// recoloured on the next drawing, a few changes (an information office built or pulled down, a
// darkening switched, the whole map replaced) recolour every field, and the GUI clock moves the
// staff markers. A full recolouring drops the queued fields and the marker fields, which may name
// positions of a map that a load has just replaced.
//
// Needs the simulation with its map, the game state with its game view, the local player and the
// graphics engine for its whole life; the pictures stay in the engine's keeping.
class CUebersichtskarte : public CTView,
                          public ALokalerSpielerKlient,
                          public KSpielansicht,
                          public KUntergrund,
                          public KZoom,
                          public KStrassen,
                          public KSpieler,
                          public KUebersichtskarte,
                          public ASimulationsKlientExtern,
                          public ASpielZustandKlient,
                          public ASimulationsParameterKlient
{
public:
  explicit CUebersichtskarte(const CRechteck & rechteck);
  CUebersichtskarte(const CUebersichtskarte &) = delete;
  CUebersichtskarte & operator=(const CUebersichtskarte &) = delete;
  ~CUebersichtskarte() override;

  void zeigeDich() override;

  // Zoom buttons: only the release (false) changes the zoom, one step within the zoom limits.
  void wennZoomOutKnopf(bool zustand);
  void wennZoomInKnopf(bool zustand);

  const IGrafikObjekt * getKarte() const { return mpKarte; }
  const CFloatVektor2D & getSkalierung() const { return mSkalierung; } // fields per view pixel
  CTView * getAusschnittView() const { return mpAusschnittView; }
  CRahmenDekorierer * getAusschnittRahmen() const { return mpAusschnittRahmen; }
  const std::list<CMapIterator> & getVeraenderteFelder() const { return mVeraenderteFelder; }
  const std::list<CMapIterator> & getAngestelltenFelder() const { return mAngestelltenFelder; }
  bool istTeilweiseNeuzeichnen() const { return mTeilweiseNeuzeichnen; }

  // The colour that shades a field of that height: white at 0, 21 steps darker per level up to 12.
  static std::uint32_t getHoehenFarbe(int hoehe);

protected:
  void verarbeiteMausEingabe(CMausZustand * maus) override;

  // The pictures, from the graphics engine and in its keeping.
  std::vector<IGrafikObjekt *> mUntergrundGrafiken;     // by ground kind
  std::vector<IGrafikObjekt *> mVerkehrssystemGrafiken; // by road kind 1 to 7; entry 0 stays null
  IGrafikObjekt * mpAbdunklungGrafik = nullptr;
  IGrafikObjekt * mpGebaeudeGrafik = nullptr;
  IGrafikObjekt * mpEigeneAngestellteGrafik = nullptr;
  IGrafikObjekt * mpSelektierteAngestellteGrafik = nullptr;
  std::vector<IGrafikObjekt *> mBesitzerGrafiken;       // other players' spies, by player number
  IGrafikObjekt * mpKarte = nullptr;                    // (columns + 1) x (rows + 1) pixels

private:
  // The map, the state and the player events the minimap follows.
  void ladeGrafiken();
  void anmeldenAnEreignisse();
  void abmeldenVonEreignissen();

  void faerbeFeld(const CMapIterator & feld);
  // What a building's fields show: an information office its owner's mark, any other building the
  // building picture.
  IGrafikObjekt * getGebaeudeGrafik(const IGebaeude & gebaeude);
  void zeichneAufFeld(IGrafikObjekt * grafik, const CMapIterator & feld);
  void malenAufKarte(IGrafikObjekt * grafik, const CIntvector2D & position, std::uint32_t farbe);
  bool sollFeldAbgedunkeltWerden(const CKoordinate & feld) const;
  void kopiereKarteInView();
  void zeichneAngestellte();
  void loescheAngestellte();
  void merkeFeld(const CMapIterator & feld);
  void fordereNeuzeichnenAn();
  void pruefeMapVeraenderung(const CMapIterator & feld);
  void erstelleAusschnittsRahmen();
  void entferneAusschnittsRahmen();
  void setzeRahmenPosition(const CIntvector2D & position);

  void wennAktualisierungsTakt();
  void wennMapVeraenderung(const ISimulationExtern::TMapVeraenderungen & veraenderungen);
  void wennMapTotalVeraendert();
  void wennSpielstandGeladen();
  void wennAuslastungGeaendert(const IGebaeude & gebaeude);
  void wennGebaeudeWirdRecycled(IGebaeude & gebaeude);
  void wennSpielAnsichtsPositionGeaendert(const CIntvector2D & position);
  void wennZoomFaktorGeaendert(float neu, float alt);
  void wennSpielMenueModusGeaendert(const CSpielMenueModus * alt, const CSpielMenueModus * neu);

  CFloatVektor2D mSkalierung{1.0f, 1.0f};               // picture size / view size
  CTView * mpAusschnittView = nullptr;                  // a child; carries the frame
  CRahmenDekorierer * mpAusschnittRahmen = nullptr;     // in the section view; null while rebuilt

  std::unique_ptr<CEreignisBehandler0<CUebersichtskarte>> mpTaktBehandler;
  std::unique_ptr<CEreignisBehandler1<CUebersichtskarte, const ISimulationExtern::TMapVeraenderungen &>>
    mpFelderBehandler;
  std::unique_ptr<CEreignisBehandler0<CUebersichtskarte>> mpTotalBehandler;
  std::unique_ptr<CEreignisBehandler0<CUebersichtskarte>> mpGeladenBehandler;
  std::unique_ptr<CEreignisBehandler1<CUebersichtskarte, const IGebaeude &>> mpAuslastungBehandler;
  std::unique_ptr<CEreignisBehandler1<CUebersichtskarte, IGebaeude &>> mpRecycleBehandler;
  std::unique_ptr<CEreignisBehandler1<CUebersichtskarte, const CIntvector2D &>> mpPositionBehandler;
  std::unique_ptr<CEreignisBehandler2<CUebersichtskarte, float, float>> mpZoomBehandler;
  std::unique_ptr<CEreignisBehandler2<CUebersichtskarte, const CSpielMenueModus *, const CSpielMenueModus *>>
    mpModusBehandler;

  std::list<CMapIterator> mVeraenderteFelder;  // waiting for the next partial redraw, in arrival order
  std::list<CMapIterator> mAngestelltenFelder; // carry markers since the last update tick
  bool mTeilweiseNeuzeichnen = false;          // the next drawing recolours only the queued fields
};
