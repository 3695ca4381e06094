#pragma once

#include "agents/commands/IAgentenBefehl.h"
#include "foundation/CEreignisVerbindung1.h"
#include "gui/framework/views/KTasten.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <string>

class CKnopf;
class CSchalter;
class CSimulationsBefehlSpielSpeichern;
class CViewRechteck;
class IView;

// The common base of the agent command buttons: a command puts its control into the parent view it
// was given, reacts to the control's events on its own and takes the control out again when it is
// destroyed, so the parent view must outlive it. The three looks of the commands are built here:
// picture buttons with a caption in their bottom tenth, the toucan's orange buttons with a shaded
// text, and the toucan's toggle switches.
class TESSMAR_API AAgentenBefehl : public IAgentenBefehl,
                                   public ASimulationsKlientExtern,
                                   public ALokalerSpielerKlient,
                                   public KTasten
{
public:
  explicit AAgentenBefehl(IView * mutterView) : mpView(mutterView) {}
  AAgentenBefehl(const AAgentenBefehl &) = delete;
  AAgentenBefehl & operator=(const AAgentenBefehl &) = delete;
  ~AAgentenBefehl() override = default;

  // Whether the running game is played with others over the network right now
  // (CNetzwerkSpielStand): a game whose others have all gone is a single-player game.
  static bool istNetzwerkSpiel();

protected:
  // The folder of the agent button pictures ("%AgentenGrafiken%").
  static std::string getAgentenGrafikPfad();

  // A push button that reports its release, connected to the handler, with the translated caption
  // in its bottom tenth, added to the parent view.
  CKnopf * erstelleBildKnopf(CViewRechteck & rechteck, const std::string & normalBild, const std::string & anBild,
                             const std::string & unterschriftSchluessel, CEreignisVerbindung1<bool> * behandler);
  // An orange toucan button (picture stem in "%Ingamemenue%tukan/") with the translated text shaded
  // on it, added to the parent view.
  CKnopf * erstelleTukanKnopf(CViewRechteck & rechteck, const std::string & bildStamm, int taste,
                              const std::string & textSchluessel, CEreignisVerbindung1<bool> * behandler);
  // An orange toucan toggle switch with the translated text shaded on it, added to the parent view;
  // it shows the given state without reporting it.
  CSchalter * erstelleTukanSchalter(CViewRechteck & rechteck, int taste, const std::string & textSchluessel,
                                    CEreignisVerbindung1<bool> * behandler, bool zustand);
  // Disconnects the handler and takes the control out of the parent view, which deletes it.
  void entferneKnopf(CKnopf * knopf, CEreignisVerbindung1<bool> * behandler);
  void entferneSchalter(CSchalter * schalter, CEreignisVerbindung1<bool> * behandler);

  // Writes into the log where a save went, or that it failed.
  static void meldeSpeichern(const CSimulationsBefehlSpielSpeichern & befehl);
  // Keeps the game being left in "%Spielstaende%Last.sav"; a network game is not saved, as the save
  // page and the save key tell the player.
  static void speichereBeimVerlassen();

  IView * mpView; // not owned; outlives the command
};
