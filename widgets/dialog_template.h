#pragma once
// A dialog template of the language module, built into a dialog (or
// a page) of ours: the template's form becomes the host's whole content and
// the form's caption the host's title. The host finds its controls by their
// identifiers (res::ctl) and gets a plain "missing" answer for a control the
// template lacks, never a crash:
//
//   auto form = DialogTemplate::load(context.module(), res::tpl::kVersion, *this);
//   if (!form) return false;                       // no such template
//   version_ = form->control<QLabel>(res::ctl::kVersionText);
//   if (!form->complete()) return false;           // a control is missing
//
// complete() writes one stderr line naming the template and the missing
// identifiers, so a broken module is found from its first use.

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace qolmax {

class ResourceModule;

class DialogTemplate {
 public:
  // Builds template `number` of `module` into `host`, which must not have a
  // layout yet. nullopt (and a stderr line) when there is no module, the
  // module lacks the template or it does not build.
  static std::optional<DialogTemplate> load(const ResourceModule* module, int number, QWidget& host);

  int number() const { return number_; }
  QWidget* form() const { return form_; }

  // The control with identifier `id`, if it is a W; null otherwise, and the
  // miss is remembered.
  template <class W>
  W* control(int id) {
    W* found = qobject_cast<W*>(find(id));
    if (found == nullptr) missing_.push_back(id);
    return found;
  }

  // The same for a control a template may leave out: no miss is remembered.
  template <class W>
  W* optional_control(int id) const {
    return qobject_cast<W*>(find(id));
  }

  // Every control asked for with control() was found. When not, one stderr
  // line names the template and the missing identifiers.
  bool complete() const;
  const std::vector<int>& missing() const { return missing_; }

 private:
  DialogTemplate(int number, QWidget* form) : number_(number), form_(form) {}
  QWidget* find(int id) const;

  int number_;
  QWidget* form_;
  std::vector<int> missing_;
};

// The object name that gives a template's widget or action identifier `id`.
QString control_name(int id);

}  // namespace qolmax
