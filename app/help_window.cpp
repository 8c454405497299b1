/*
 * Shows a compiled help file through a Qt help engine whose collection lives in a temporary
 * folder. The constructor builds the window, connects the signals and ends with load(), which
 * registers the file and sets namespace_ only on success. That name is the state the rest depends
 * on: while it is empty, show_topic does nothing and the page keeps the message of report_missing.
 * Page changes flow back through sourceChanged to mark_topic, which keeps the contents tree in
 * step.
 */
#include "app/help_window.h"

#include <QFileInfo>
#include <algorithm>
#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QSplitter>
#include <QTextBrowser>

#include "widgets/resource_module.h"
#include "widgets/window_context.h"
#include "resources/icon_numbers.h"
#include "resources/string_numbers.h"

namespace qolmax {
namespace {

constexpr const char* kVirtualFolder = "doc";
constexpr const char* kStartPage = "index.html";

// Shows pages of the help file itself; anything else (web links) stays out.
class HelpPage : public QTextBrowser {
 public:
  HelpPage(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {
    setOpenExternalLinks(false);
    setOpenLinks(true);
  }

  // Pages, and the images and styles they refer to, are asked for here; those with the qthelp
  // scheme are read from the help engine, since they are not files on disk.
  QVariant loadResource(int type, const QUrl& url) override {
    if (url.scheme() == QLatin1String("qthelp")) return engine_.fileData(url);
    return QTextBrowser::loadResource(type, url);
  }

 private:
  QHelpEngine& engine_;
};

}  // namespace

QString help_file_name(LanguageId language) {
  const char* suffix = "US";
  switch (language) {
    case lang::kGerman: suffix = "DE"; break;
    case lang::kSpanish:
    case lang::kSpanishModern: suffix = "ES"; break;
    case lang::kFrench: suffix = "FR"; break;
    case lang::kItalian: suffix = "IT"; break;
    case lang::kJapanese: suffix = "JP"; break;
    case lang::kKorean: suffix = "KR"; break;
    case lang::kRussian: suffix = "RU"; break;
    case lang::kChineseSimplified: suffix = "CN"; break;
    default: break;
  }
  return QStringLiteral("qolmax%1.qch").arg(QLatin1String(suffix));
}

HelpWindow::HelpWindow(const WindowContext& context, QString help_file)
    : QWidget(nullptr), context_(context), help_file_(std::move(help_file)) {
  // Closing the main window ends the program whether or not help is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(context_.string(res::str::kHelpWindowCaption));
  if (const ResourceModule* module = context_.module()) setWindowIcon(module->icon(res::icon::kMainWindow));
  resize(760, 540);

  engine_ = new QHelpEngine(collection_dir_.filePath(QStringLiteral("help.qhc")), this);
  engine_->setReadOnly(false);  // the collection is our own temporary one; registering writes it
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(engine_->contentWidget());
  page_ = new HelpPage(*engine_, splitter);
  splitter->addWidget(page_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({200, 560});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
  connect(engine_->contentWidget(), &QHelpContentWidget::linkActivated, page_,
          [this](const QUrl& url) { page_->setSource(url); });
  // The contents are read on a thread of the help engine and come after the
  // window is shown: opened, fitted and marked once they are there, and the
  // topic shown marked whenever the page changes.
  engine_->contentWidget()->setTextElideMode(Qt::ElideNone);
  connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this, splitter] {
    QHelpContentWidget* tree = engine_->contentWidget();
    tree->expandAll();
    // The widest entry as the tree lays it out (indentation included).
    const QAbstractItemView& view = *tree;
    const int wanted = view.sizeHintForColumn(0) + 2 * tree->frameWidth();
    const QList<int> sizes = splitter->sizes();
    // The tree pane only ever grows, and to no more than half of both panes. With 200 and 560, an
    // entry that needs 300 gives 300 and 460; one that needs 450 is held at 380, leaving 380 for
    // the page.
    if (sizes.size() == 2 && wanted > sizes.front()) {
      const int left = std::min(wanted, (sizes.front() + sizes.back()) / 2);
      splitter->setSizes({left, sizes.front() + sizes.back() - left});
    }
    // A page set before the contents were there found no entry to mark, so the marking is done
    // again now.
    mark_topic(page_->source());
  });
  connect(page_, &QTextBrowser::sourceChanged, this, &HelpWindow::mark_topic);
  // Last, because a failure writes its message into page_, and because the contents signal must be
  // connected before the setup that leads to it.
  load();
}

HelpWindow::~HelpWindow() = default;

QWidget* HelpWindow::contents() const { return engine_->contentWidget(); }

void HelpWindow::load() {
  // The order matters: setupData creates the collection file, so it is tried only once the folder
  // and the help file are known to exist.
  if (!collection_dir_.isValid() || !QFileInfo(help_file_).isFile() || !engine_->setupData()) {
    report_missing();
    return;
  }
  const QString name = QHelpEngineCore::namespaceName(help_file_);
  // An empty namespace means the file could not be read as compiled help. Registering a namespace
  // that is already registered fails, so that case skips the call.
  if (name.isEmpty() || (!engine_->registeredDocumentations().contains(name) &&
                         !engine_->registerDocumentation(help_file_))) {
    report_missing();
    return;
  }
  namespace_ = name;
  // A second setup, so that the contents take in the file just registered.
  engine_->setupData();
}

void HelpWindow::report_missing() {
  page_->setPlainText(context_.string(res::str::kHelpFileMissing) + u'\n' + help_file_);
}

void HelpWindow::show_start_topic() { show_topic(QLatin1String(kStartPage)); }

void HelpWindow::show_topic(const QString& page) {
  // Without this check the URL would have no namespace, and setting it would replace the
  // missing-file message on the page.
  if (!help_loaded()) return;
  page_->setSource(QUrl(QStringLiteral("qthelp://%1/%2/%3").arg(namespace_, QLatin1String(kVirtualFolder), page)));
}

void HelpWindow::mark_topic(const QUrl& url) {
  QHelpContentWidget* tree = engine_->contentWidget();
  const QModelIndex index = tree->indexOf(url);
  // A page without an entry of its own leaves the earlier mark in place.
  if (!index.isValid()) return;
  tree->setCurrentIndex(index);
  tree->scrollTo(index);
}

void HelpWindow::show_contents() {
  if (help_loaded()) engine_->contentWidget()->expandToDepth(0);
  show();
  raise();
  activateWindow();
}

}  // namespace qolmax
