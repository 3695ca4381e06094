#pragma once

#include <string>

// How a process of a socket test ended, one list for every test that forks hosts and guests: 0 when
// all went well, otherwise the step that failed, so that a number means the same in every test's
// report. Within one process's function each step has a code of its own. The parent names the code
// in its report (KProzessEnde::text).
#define FERIANT_PROZESS_ENDEN(X)                                                                             \
  X(Gelungen, 0)                                                                                             \
  /* the host's session and lobby */                                                                         \
  X(HostSitzungScheitert, 10)   /* hosting the session failed */                                             \
  X(HostOhneErstellenMenue, 11) /* the create-game menu or its first scenario is missing */                  \
  X(HostOhneLobby, 12)          /* the game was not created, or its lobby did not open */                    \
  X(HostNichtImNetz, 13)        /* the host is not the one player of its own session */                      \
  X(HostPortNichtGemeldet, 14)  /* its port could not be told to the parent */                               \
  X(HostZweiteLobbyFehlt, 15)   /* a second lobby after closing the first did not open */                    \
  X(GaesteSitzenNicht, 16)      /* not every guest sits in the host's lobby */                               \
  X(GaesteSitzenNichtWieder, 17) /* ... nor in the second lobby */                                           \
  X(GaesteVerlierenSitze, 18)   /* guests lost their seats to a key press */                                 \
  X(StartNichtGesperrt, 19)     /* the start button was usable before everybody was ready */                 \
  X(StarttasteWaehltNeu, 20)    /* the start key behind the lobby chose the entry again */                   \
  X(NichtAlleBereit, 21)        /* not everybody reported ready, or the start stayed locked */               \
  X(AlteSpielerBleiben, 22)     /* players of a closed lobby are still known */                              \
  X(GaesteNichtInformiert, 23)  /* not every guest was told that the lobby closed */                         \
  X(BereitNichtGezeigt, 24)     /* a ready player's seat did not show it */                                 \
  /* a guest's way in */                                                                                     \
  X(GastOhneServerliste, 40)    /* the server list did not open or found not exactly one game */             \
  X(GastOhneAdressMenue, 41)    /* the address menu did not open */                                          \
  X(GastOhneVerbindungsScreen, 42) /* connecting opened no connection screen */                              \
  X(GastNichtVerbunden, 43)     /* the connection screen reached no lobby */                                 \
  X(GastBeitrittScheitert, 44)  /* joining the session failed */                                             \
  X(GastSiehtHostNicht, 45)     /* joined, but the host is not among the players */                          \
  X(GastBeitrittNichtGemeldet, 46) /* telling the parent that it joined failed */                            \
  X(GastSitztNicht, 47)         /* the guest does not sit in its lobby */                                    \
  X(GastNichtWiederVerbunden, 48) /* the guest did not reach the host's second lobby */                      \
  X(GastSitztNichtWieder, 49)   /* ... or does not sit in it */                                              \
  X(ZweiterPortFehlt, 50)       /* the host's second port never came */                                      \
  X(GastNichtAbgewiesen, 51)    /* a guest came in, or was refused without the full game's reason */         \
  /* in the lobby */                                                                                         \
  X(HostGruesstNicht, 60)       /* the host's greeting did not come */                                       \
  X(ChatUnvollstaendig, 61)     /* not every greeting reached this chat */                                   \
  X(TastenNichtImChat, 62)      /* keys meant for the chat went to the field behind it */                    \
  X(ChatBleibtSichtbar, 63)     /* the chat stayed after the lobby closed */                                 \
  X(NachrichtFehlt, 64)         /* a game message of the other side did not come */                          \
  X(SpielerFalsch, 65)          /* the players known are not the ones who joined */                          \
  X(HostKennungFalsch, 66)      /* the host does not know itself as the host */                              \
  X(GastNameFalsch, 67)         /* the guest carries another name than it joined under */                    \
  X(GastGehtNicht, 68)          /* a guest that left is still there */                                       \
  X(SitzNichtWiederFrei, 69)    /* the seat of a guest that left is not free again */                        \
  X(LobbyBleibtOffen, 70)       /* "Zurueck" left the lobby open */                                          \
  X(SchliessenNichtGemeldet, 71) /* a guest was not told that the host closed the game */                    \
  X(VerbindungsScreenBleibt, 72) /* the connection screen stayed after its button */                         \
  X(MenueNichtVerlassen, 73)    /* leaving the multi-player menu failed */                                   \
  X(PortSchonFrei, 74)          /* the host's port was free while the session still ran */                   \
  X(PortBleibtBelegt, 75)       /* ... or still taken after it ended */                                      \
  X(NetzBleibt, 76)             /* the network broker is still installed after leaving */                    \
  X(MarkeFehlt, 77)             /* another process's mark did not come */                                    \
  X(ChatOhneBeitritt, 78)       /* the host's chat does not name who joined */                               \
  X(ChatOhneAbgang, 79)         /* ... nor who left */                                                       \
  X(ChatFarbeFalsch, 59)        /* a chat line stands in another colour than its sender's seat */             \
  X(ChatEingabeBleibt, 58)      /* the chat's entry field kept a line after it was sent */                   \
  /* in the game */                                                                                          \
  X(SpielStartetNicht, 80)      /* the game did not start */                                                 \
  X(SpielerZahlFalsch, 81)      /* the game holds another number of players */                               \
  X(ComputerSpielerFehlt, 82)   /* the computer player is missing */                                         \
  X(KeinBauarbeiterTyp, 83)     /* the world has no builder type */                                          \
  X(SpieltNicht, 84)            /* the first cycles were not played */                                       \
  X(SpielNichtGeschrieben, 85)  /* what was played could not be written down */                              \
  X(GebaeudeVerschwunden, 86)   /* buildings were gone after the refused demolition */                       \
  X(SpielstandNichtGespeichert, 87) /* the game could not be saved */                                        \
  X(AndereNichtFertig, 88)      /* not every participant wrote its game in time */                           \
  X(AbschiedNichtGesehen, 89)   /* a player's departure was not shown as the game says it */                 \
  X(HostAbschiedNichtGesehen, 90) /* ... nor the host's */                                                   \
  X(NetzBleibtNachAbschied, 91) /* alone, the game still waits for the network */                            \
  X(SpielZielVerpasst, 92)      /* the game did not reach the step it plays to in time */                    \
  X(FokusVerlustWirktNicht, 93) /* the window's focus loss did not reach the main loop */                    \
  X(EndeNichtAmZiel, 94)        /* at the end the game stands at another step than it played to */           \
  X(SpielstandNichtLadbar, 95)  /* the game saved at the end does not load again */                          \
  X(SitzOhneBauten, 96)         /* a human seat has no hotel or attraction standing or in building */        \
  /* the toucan menu over a network game */                                                                  \
  X(SpeicherSeiteFalsch, 100)   /* the save page does not say that network games are not saved */            \
  X(VerlassenOhneWirkung, 101)  /* the quit page's button did not end or leave the game */                   \
  X(VerlassenSpeichert, 102)    /* leaving wrote a save */

struct KProzessEnde
{
#define FERIANT_PROZESS_ENDE_KONSTANTE(name, wert) static constexpr int mc##name = wert;
  FERIANT_PROZESS_ENDEN(FERIANT_PROZESS_ENDE_KONSTANTE)
#undef FERIANT_PROZESS_ENDE_KONSTANTE
  // How the parent's wait for the process can end besides its code.
  static constexpr int mcSignal = -1;
  static constexpr int mcHaengt = -2;

  // "14 (HostPortNichtGemeldet)"; the number alone for a code of no step.
  static std::string text(int code)
  {
    const char * name = code == mcSignal ? "durch ein Signal beendet" : code == mcHaengt ? "haengt" : nullptr;
#define FERIANT_PROZESS_ENDE_NAME(n, wert) if (code == wert) name = #n;
    FERIANT_PROZESS_ENDEN(FERIANT_PROZESS_ENDE_NAME)
#undef FERIANT_PROZESS_ENDE_NAME
    return std::to_string(code) + (name != nullptr ? std::string(" (") + name + ")" : std::string());
  }
};
