#pragma once

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

// The window's controls, found as tools find them: by their object names.
struct Controls {
  explicit Controls(const QWidget& form)
      : StaticText1(Find<QPushButton>(form, "StaticText1")),
        Panel1(Find<QFrame>(form, "Panel1")),
        SearchBtn(Find<QPushButton>(form, "SearchBtn")),
        Memo1(Find<QPlainTextEdit>(form, "Memo1")),
        Memo2(Find<QPlainTextEdit>(form, "Memo2")),
        DisplayLbl(Find<QLabel>(form, "DisplayLbl")) {}

  template <class Control>
  static Control* Find(const QWidget& form, const char* name) {
    Control* found = form.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
      ADD_FAILURE() << "no " << Control::staticMetaObject.className() << " named " << name;
    return found;
  }

  QPushButton* StaticText1;
  QFrame* Panel1;
  QPushButton* SearchBtn;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QLabel* DisplayLbl;
};
