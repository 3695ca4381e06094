#pragma once

#include "gui/framework/views/AHauptView.h"

#include <memory>
#include <string>

class CTextFeld;

// The please-wait screen while a game is set up: the program then works for a long time without
// returning to its main loop, so whoever sets up the game shows this screen between its steps with a
// text for the step now running (zeigeLadeSchirm), and removes it when the game surface is complete
// (loescheLadeSchirm). Each call draws the whole screen and presents it at once; the picture stays on
// the screen until something else is presented. It reads no input and draws no mouse pointer.
class PAVRIN_API CLadeBildschirm : public AHauptView
{
public:
  // Builds the screen on the first call, sets the text, draws and presents. Needs the user-interface
  // module; without one it only logs.
  static void zeigeLadeSchirm(std::wstring text);
  // Deletes the screen with its views and picture; nothing when there is none.
  static void loescheLadeSchirm();
  // The screen being shown, null when there is none.
  static CLadeBildschirm * getLadeSchirm() { return mpLadeSchirm().get(); }

  CLadeBildschirm();
  ~CLadeBildschirm() override;

  // Draws nothing: the next zeigeDich shows it.
  void setInfoText(std::wstring text);
  CTextFeld * getInfoText() const { return mpInfoText; }

private:
  static std::unique_ptr<CLadeBildschirm> & mpLadeSchirm();

  CTextFeld * mpInfoText = nullptr; // a view in the screen's tree
};
