#include "widgets/resource_module.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QMovie>
#include <QResource>
#include <QUiLoader>
#include <atomic>

#include "widgets/module_file.h"
#include "widgets/template_loader.h"

namespace qolmax {
namespace {

// Each module gets its own place in the resource tree, so two modules can be
// open side by side (the completeness check compares them).
QString next_root() {
  static std::atomic<int> counter{0};
  return QStringLiteral("/qolmar/m%1").arg(++counter);
}

QString numbered_id(int number) { return QStringLiteral("string.%1").arg(number); }

}  // namespace

std::unique_ptr<ResourceModule> ResourceModule::open(const QString& file_path) {
  QByteArray data = read_module_file(file_path);
  if (data.isEmpty() || !resource_data_is_sound(data)) return nullptr;
  // Registered from the bytes just checked, so a file changed afterwards
  // cannot slip past the check.
  std::unique_ptr<ResourceModule> module(new ResourceModule(file_path, next_root(), std::move(data)));
  if (!QResource::registerResource(module->rcc_data(), module->root_)) return nullptr;
  module->registered_ = true;
  if (!module->translator_.load(module->path_in_module(QStringLiteral("strings.qm")))) return nullptr;
  return module;
}

ResourceModule::ResourceModule(QString file_path, QString root, QByteArray data)
    : file_path_(std::move(file_path)), root_(std::move(root)), data_(std::move(data)) {}

ResourceModule::~ResourceModule() {
  stop_using();
  if (registered_) QResource::unregisterResource(rcc_data(), root_);
}

const uchar* ResourceModule::rcc_data() const { return reinterpret_cast<const uchar*>(data_.constData()); }

QString ResourceModule::path_in_module(const QString& relative) const {
  return QLatin1Char(':') + root_ + QLatin1Char('/') + relative;
}

QString ResourceModule::text(const char* id) const {
  // An ID-based translation answers an unknown ID with an empty text.
  QString found = translator_.translate(nullptr, id);
  if (found.isEmpty()) return {};
  return found;
}

QString ResourceModule::string(int number) const { return text(numbered_id(number).toUtf8().constData()); }

QString ResourceModule::count_template(int number, int count) const {
  QString found = translator_.translate(nullptr, numbered_id(number).toUtf8().constData(), nullptr, count);
  if (found.isEmpty()) return {};
  return found;
}

QString ResourceModule::count_string(int number, int count) const {
  QString found = count_template(number, count);
  if (found.isNull()) return {};
  return found.replace(QStringLiteral("%n"), QString::number(count));
}

QByteArray ResourceModule::template_source(int number) const {
  QFile file(path_in_module(QStringLiteral("templates/%1.ui").arg(number)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

std::unique_ptr<QWidget> ResourceModule::build_template(int number, QWidget* parent) const {
  // The designer loader takes its texts from the application's installed
  // translators, which hold the module in use only.
  if (!in_use_) return nullptr;
  QByteArray source = template_source(number);
  if (source.isEmpty()) return nullptr;
  QBuffer buffer(&source);
  buffer.open(QIODevice::ReadOnly);
  TemplateLoader loader;
  return std::unique_ptr<QWidget>(loader.load(&buffer, parent));
}

bool ResourceModule::install_menu(int number, QMainWindow& window) const {
  std::unique_ptr<QWidget> form = build_template(number, nullptr);
  auto* holder = qobject_cast<QMainWindow*>(form.get());
  if (holder == nullptr || holder->menuBar() == nullptr) return false;
  QMenuBar* bar = holder->menuBar();
  // The actions belong to the template's window; they must move with the bar
  // or they would go when the template is destroyed.
  for (QAction* action : holder->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
    action->setParent(&window);
  }
  window.setMenuBar(bar);  // takes ownership of the bar away from the template
  return true;
}

QIcon ResourceModule::icon(int number) const {
  for (const char* suffix : {"svg", "png"}) {
    const QString path = path_in_module(QStringLiteral("icons/%1.%2").arg(number).arg(QLatin1String(suffix)));
    if (QFile::exists(path)) return QIcon(path);
  }
  return {};
}

std::unique_ptr<QMovie> ResourceModule::animation(int number, QObject* parent) const {
  const QString path = path_in_module(QStringLiteral("animations/%1.gif").arg(number));
  if (!QFile::exists(path)) return nullptr;
  auto movie = std::make_unique<QMovie>(path, QByteArray(), parent);
  if (!movie->isValid()) return nullptr;
  return movie;
}

void ResourceModule::use() {
  if (in_use_) return;
  in_use_ = QCoreApplication::installTranslator(&translator_);
}

void ResourceModule::stop_using() {
  if (!in_use_) return;
  QCoreApplication::removeTranslator(&translator_);
  in_use_ = false;
}

}  // namespace qolmax
