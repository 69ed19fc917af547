#pragma once
// SPUIUnifiedFieldViewController: Spotlight's search screen. A UIViewController subclass whose
// view holds the search field (an SPUITextField, `_searchField`) and a row of result apps
// (SPUISearchResultView); it holds, strongly, the keyboard's backdrop
// (`keyboardVisualEffectView`, a UIKBVisualEffectView) and the keyboard's window.
//
// Messages (beyond UIViewController's): viewDidLoad builds the field and the results;
// keyboardVisualEffectView; viewWillAppear: brings up the keyboard (its window made at the
// first appearance) and shows its backdrop with setHidden: NO. The screen appears before its
// view moves into a window, as on the device: whoever shows it sends viewWillAppear: first.
#include "platform/runtime/Send.h"

Class SPUIUnifiedFieldViewControllerClass();
