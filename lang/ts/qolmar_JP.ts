<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="string.1">
        <source>Ready</source>
        <extracomment>Status column: the printer answered at its address</extracomment>
        <translation>応答あり</translation>
    </message>
    <message id="string.2">
        <source>Automatic</source>
        <extracomment>Address method column: an automatic method (BOOTP, RARP or DHCP) is on</extracomment>
        <translation>自動</translation>
    </message>
    <message id="string.3">
        <source>No answer</source>
        <extracomment>Status column: the printer did not answer</extracomment>
        <translation>応答なし</translation>
    </message>
    <message id="string.4">
        <source>Address in use</source>
        <extracomment>Status column: another device uses the same address</extracomment>
        <translation>アドレス重複</translation>
    </message>
    <message id="string.5">
        <source>Changed</source>
        <extracomment>Status column: settings were written or reset from this program since the last search</extracomment>
        <translation>変更済み</translation>
    </message>
    <message id="string.6">
        <source>MAC Address</source>
        <extracomment>List column header</extracomment>
        <translation>MAC アドレス</translation>
    </message>
    <message id="string.7">
        <source>Product Name</source>
        <extracomment>List column header</extracomment>
        <translation>製品名</translation>
    </message>
    <message id="string.8">
        <source>Status</source>
        <extracomment>List column header</extracomment>
        <translation>状態</translation>
    </message>
    <message id="string.9">
        <source>IP Address</source>
        <extracomment>List column header</extracomment>
        <translation>IP アドレス</translation>
    </message>
    <message id="string.11">
        <source>Fixed</source>
        <extracomment>Address method column: fixed address</extracomment>
        <translation>固定</translation>
    </message>
    <message id="string.12">
        <source>Method</source>
        <extracomment>List column header</extracomment>
        <translation>取得方法</translation>
    </message>
    <message id="string.13">
        <source>Searching for printers...</source>
        <extracomment>Status bar text while a search runs</extracomment>
        <translation>プリンターを検索しています...</translation>
    </message>
    <message id="string.14" numerus="yes">
        <source>%n printer(s) found</source>
        <extracomment>Status bar text after a search; %n is the number of printers shown</extracomment>
        <translation>
            <numerusform>%n 台のプリンターが見つかりました</numerusform>
        </translation>
    </message>
    <message id="string.15">
        <source>The operation has completed.</source>
        <extracomment>Information message</extracomment>
        <translation>処理が完了しました。</translation>
    </message>
    <message id="string.16">
        <source>Reset the network settings of the selected printer to the factory defaults?</source>
        <extracomment>Question before a factory reset (Yes/No)</extracomment>
        <translation>選択したプリンターのネットワーク設定を工場出荷時の状態に戻しますか?</translation>
    </message>
    <message id="string.17">
        <source>The printer refused the settings (status 4098).</source>
        <extracomment>Warning: the printer reported status 4098 for a settings write</extracomment>
        <translation>プリンターが設定を受け付けませんでした (ステータス 4098)。</translation>
    </message>
    <message id="string.18">
        <source>The printer refused the settings (status 4097).</source>
        <extracomment>Warning: the printer reported status 4097 for a settings write</extracomment>
        <translation>プリンターが設定を受け付けませんでした (ステータス 4097)。</translation>
    </message>
    <message id="string.19">
        <source>The printer refused the settings (status 4100).</source>
        <extracomment>Warning: the printer reported status 4100 for a settings write</extracomment>
        <translation>プリンターが設定を受け付けませんでした (ステータス 4100)。</translation>
    </message>
    <message id="string.23">
        <source>No usable network connection was found. Connect this computer to the network and start the program again.</source>
        <extracomment>Start-up error</extracomment>
        <translation>使用できるネットワーク接続が見つかりません。このコンピューターをネットワークに接続してから、プログラムをもう一度起動してください。</translation>
    </message>
    <message id="string.24">
        <source>Warning</source>
        <extracomment>Caption of every warning</extracomment>
        <translation>警告</translation>
    </message>
    <message id="string.25">
        <source>Information</source>
        <extracomment>Caption of information and confirmation boxes</extracomment>
        <translation>情報</translation>
    </message>
    <message id="string.26">
        <source>The settings could not be written to the printer.</source>
        <extracomment>Warning</extracomment>
        <translation>プリンターに設定を書き込めませんでした。</translation>
    </message>
    <message id="string.27">
        <source>Off</source>
        <extracomment>AppleTalk page list entry</extracomment>
        <translation>無効</translation>
    </message>
    <message id="string.28">
        <source>On</source>
        <extracomment>AppleTalk page list entry</extracomment>
        <translation>有効</translation>
    </message>
    <message id="string.30">
        <source>An address is not valid.</source>
        <extracomment>Warning</extracomment>
        <translation>無効なアドレスがあります。</translation>
    </message>
    <message id="string.38">
        <source>A password may hold only the digits 0 to 9.</source>
        <extracomment>Warning</extracomment>
        <translation>パスワードには数字 (0～9) だけを使用できます。</translation>
    </message>
    <message id="string.40">
        <source>The new address is already used by another device.</source>
        <extracomment>Warning</extracomment>
        <translation>新しいアドレスは、すでに別のデバイスで使用されています。</translation>
    </message>
    <message id="string.41">
        <source>Nothing was changed.</source>
        <extracomment>Warning</extracomment>
        <translation>変更された項目はありません。</translation>
    </message>
    <message id="string.42">
        <source>The printer does not answer.</source>
        <extracomment>Warning</extracomment>
        <translation>プリンターが応答しません。</translation>
    </message>
    <message id="string.44">
        <source>Device Name</source>
        <extracomment>List column header</extracomment>
        <translation>デバイス名</translation>
    </message>
    <message id="string.45">
        <source>Location</source>
        <extracomment>List column header</extracomment>
        <translation>設置場所</translation>
    </message>
    <message id="string.46">
        <source>IPv4</source>
        <extracomment>Tree item and filter text</extracomment>
        <translation>IPv4</translation>
    </message>
    <message id="string.47">
        <source>IPv6</source>
        <extracomment>Tree item and filter text</extracomment>
        <translation>IPv6</translation>
    </message>
    <message id="string.48">
        <source>Network</source>
        <extracomment>Tree root item</extracomment>
        <translation>ネットワーク</translation>
    </message>
    <message id="string.49">
        <source>IPv6 Enabled</source>
        <extracomment>List column header, IPv6 list only</extracomment>
        <translation>IPv6 有効</translation>
    </message>
    <message id="string.50">
        <source>Yes</source>
        <extracomment>IPv6 enabled column</extracomment>
        <translation>はい</translation>
    </message>
    <message id="string.51">
        <source>No</source>
        <extracomment>IPv6 enabled column</extracomment>
        <translation>いいえ</translation>
    </message>
    <message id="string.52">
        <source>Automatic addressing is selected, but no method is ticked.</source>
        <extracomment>Warning</extracomment>
        <translation>自動取得が選択されていますが、取得方法が 1 つも選択されていません。</translation>
    </message>
    <message id="string.53">
        <source>Searching</source>
        <extracomment>Caption of the search progress dialog</extracomment>
        <translation>検索中</translation>
    </message>
    <message id="string.54">
        <source>Writing Settings</source>
        <extracomment>Caption of the settings progress dialog</extracomment>
        <translation>設定の書き込み</translation>
    </message>
    <message id="string.56">
        <source>Multicast</source>
        <extracomment>Tab label of the search settings dialog</extracomment>
        <translation>マルチキャスト</translation>
    </message>
    <message id="string.86">
        <source>Addresses</source>
        <extracomment>Tab label of the search settings dialog: the addresses every search also asks directly</extracomment>
        <translation>アドレス</translation>
    </message>
    <message id="string.87">
        <source>Type an IPv4 or IPv6 address, or an IPv4 prefix such as 198.18.4.0/22.</source>
        <extracomment>Addresses page of the search settings: the typed text is no address or prefix</extracomment>
        <translation>IPv4 または IPv6 のアドレス、または 198.18.4.0/22 のような IPv4 プレフィックスを入力してください。</translation>
    </message>
    <message id="string.88">
        <source>A prefix may stand for at most 4096 addresses (/20 or longer).</source>
        <extracomment>Addresses page of the search settings: the typed prefix stands for too many addresses</extracomment>
        <translation>1 つのプレフィックスで指定できるアドレスは 4096 個までです (/20 以上の長さ)。</translation>
    </message>
    <message id="string.89">
        <source>The list would stand for more than 16384 addresses; remove some or use smaller prefixes.</source>
        <extracomment>Addresses page of the search settings: the list would stand for more addresses than one search asks</extracomment>
        <translation>リストのアドレスが 16384 個を超えます。いくつか削除するか、より小さなプレフィックスを使用してください。</translation>
    </message>
    <message id="string.90">
        <source>This address is already in the list.</source>
        <extracomment>Addresses page of the search settings: the typed address is listed already</extracomment>
        <translation>このアドレスはすでにリストにあります。</translation>
    </message>
    <message id="string.105">
        <source>A prefix length is a whole number from 0 to 128.</source>
        <extracomment>IPv6 page: a prefix length that is not a number from 0 to 128</extracomment>
        <translation>プレフィックス長は 0 から 128 までの整数です。</translation>
    </message>
    <message id="string.106">
        <source>A device name or location may not hold control characters or bytes that are not valid text.</source>
        <extracomment>Protocol settings: a device name or location with control characters or invalid text</extracomment>
        <translation>デバイス名と設置場所には、制御文字や無効な文字コードを含めることはできません。</translation>
    </message>
    <message id="string.107">
        <source>A device name or location may be at most 32 bytes long; a character beyond the basic Latin letters takes 2 to 4 bytes.</source>
        <extracomment>Protocol settings: a device name or location longer than its 32-byte field</extracomment>
        <translation>デバイス名と設置場所は 32 バイトまでです。基本ラテン文字以外の文字は 1 文字で 2～4 バイトを使います。</translation>
    </message>
    <message id="string.140">
        <source>Value refused:</source>
        <extracomment>Protocol settings, below the reason a value is refused; the value as typed follows on the next line</extracomment>
        <translation>受け付けられない値：</translation>
    </message>
    <message id="string.108">
        <source>A value in the settings file is not written as it should be:</source>
        <extracomment>Status bar after a search: a value of the settings file is malformed; the file, section and key follow</extracomment>
        <translation>設定ファイルの値の書き方が正しくありません:</translation>
    </message>
    <message id="string.131">
        <source>The search heard more printers than it can list (8192 for one search method) and left the others out, so some printers may be missing from the list. So many answers can also mean that a host on the network answers for printers that do not exist.</source>
        <extracomment>Warning after a search in which a search method heard more printers than its list keeps: printers may be missing</extracomment>
        <translation>検索で応答したプリンターが一覧に表示できる数 (検索方法ごとに 8192 台) を超えたため、残りは表示されていません。一覧に表示されていないプリンターがある可能性があります。これほど多くの応答は、ネットワーク上のホストが存在しないプリンターの代わりに応答していることを示している場合もあります。</translation>
    </message>
    <message id="string.109">
        <source>This address names no printer: loopback, this computer, multicast or broadcast, 0.0.0.0/8, a network&apos;s own or broadcast address, or a link-local address without its interface (fe80::1%eth0).</source>
        <extracomment>Addresses page of the search settings: the typed address can be no printer's</extracomment>
        <translation>このアドレスはプリンターを指していません: ループバック、このコンピューター、マルチキャストまたはブロードキャスト、0.0.0.0/8、ネットワークのネットワークアドレスまたはブロードキャストアドレス、またはインターフェイスのないリンクローカルアドレス (fe80::1%eth0) です。</translation>
    </message>
    <message id="string.135">
        <source>Or leave the firewall closed: enter the printers&apos; addresses or networks on the Addresses page of Search Settings (File menu), and every search asks them directly.</source>
        <extracomment>Firewall warning after a search that heard nothing: the way that opens nothing, below the commands</extracomment>
        <translation>ファイアウォールを閉じたままにする場合は、検索の設定（ファイル メニュー）の［アドレス］ページにプリンターのアドレスまたはネットワークを入力してください。以後の検索はそれらに直接問い合わせます。</translation>
    </message>
    <message id="string.91">
        <source>Searching…</source>
        <extracomment>List status of a printer a running search has heard but not yet checked</extracomment>
        <translation>検索中…</translation>
    </message>
    <message id="string.92" numerus="yes">
        <source>%n printer(s) heard so far</source>
        <extracomment>Search dialog: how many printers the running search has heard so far</extracomment>
        <translation>
            <numerusform>これまでに %n 台のプリンターを検出しました</numerusform>
        </translation>
    </message>
    <message id="string.67">
        <source>The password is wrong, or the password could not be changed.</source>
        <extracomment>Warning</extracomment>
        <translation>パスワードが正しくないか、パスワードを変更できませんでした。</translation>
    </message>
    <message id="string.71">
        <source>The password is wrong.</source>
        <extracomment>Warning</extracomment>
        <translation>パスワードが正しくありません。</translation>
    </message>
    <message id="string.72">
        <source>Protocol Settings...</source>
        <extracomment>Context menu item</extracomment>
        <translation>プロトコル設定...</translation>
    </message>
    <message id="string.73">
        <source>Change Password...</source>
        <extracomment>Context menu item</extracomment>
        <translation>パスワードの変更...</translation>
    </message>
    <message id="string.74">
        <source>Open Web Page</source>
        <extracomment>Context menu item</extracomment>
        <translation>Web ページを開く</translation>
    </message>
    <message id="string.75">
        <source>The IPv6 network cannot be reached.</source>
        <extracomment>Warning (code 1231)</extracomment>
        <translation>IPv6 ネットワークに接続できません。</translation>
    </message>
    <message id="string.76">
        <source>The settings of this printer could not be read. The dialog shows default values.</source>
        <extracomment>Warning before protocol settings of a printer whose settings could not be read</extracomment>
        <translation>このプリンターの設定を読み取れませんでした。ダイアログには既定値が表示されます。</translation>
    </message>
    <message id="string.100">
        <source>The program could not start its component layer.</source>
        <extracomment>Start-up error</extracomment>
        <translation>プログラムのコンポーネント層を開始できませんでした。</translation>
    </message>
    <message id="string.120">
        <source>IPv4</source>
        <extracomment>Tab label</extracomment>
        <translation>IPv4</translation>
    </message>
    <message id="string.126">
        <source>TCP/IP</source>
        <extracomment>IPv4 page: the only protocol entry</extracomment>
        <translation>TCP/IP</translation>
    </message>
    <message id="string.127">
        <source>Fixed address</source>
        <extracomment>IPv4 page: addressing</extracomment>
        <translation>固定アドレス</translation>
    </message>
    <message id="string.128">
        <source>Automatic</source>
        <extracomment>IPv4 page: addressing</extracomment>
        <translation>自動</translation>
    </message>
    <message id="string.130">
        <source>IPv6</source>
        <extracomment>Tab label</extracomment>
        <translation>IPv6</translation>
    </message>
    <message id="string.150">
        <source>NetWare</source>
        <extracomment>Tab label</extracomment>
        <translation>NetWare</translation>
    </message>
    <message id="string.152">
        <source>Off</source>
        <extracomment>NetWare frame type list</extracomment>
        <translation>無効</translation>
    </message>
    <message id="string.153">
        <source>Automatic</source>
        <extracomment>NetWare frame type list (record bit 16)</extracomment>
        <translation>自動</translation>
    </message>
    <message id="string.154">
        <source>Ethernet II</source>
        <extracomment>NetWare frame type list (record bit 4)</extracomment>
        <translation>Ethernet II</translation>
    </message>
    <message id="string.155">
        <source>Ethernet 802.3</source>
        <extracomment>NetWare frame type list (record bit 2)</extracomment>
        <translation>Ethernet 802.3</translation>
    </message>
    <message id="string.156">
        <source>Ethernet 802.2</source>
        <extracomment>NetWare frame type list (record bit 1)</extracomment>
        <translation>Ethernet 802.2</translation>
    </message>
    <message id="string.157">
        <source>Ethernet SNAP</source>
        <extracomment>NetWare frame type list (record bit 8)</extracomment>
        <translation>Ethernet SNAP</translation>
    </message>
    <message id="string.160">
        <source>AppleTalk</source>
        <extracomment>Tab label</extracomment>
        <translation>AppleTalk</translation>
    </message>
    <message id="string.57344">
        <source>Zelvantic Network Setup</source>
        <extracomment>Main window title</extracomment>
        <translation>Zelvantic ネットワーク設定</translation>
    </message>
    <message id="platform.yes">
        <source>&amp;Yes</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message id="platform.no">
        <source>&amp;No</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message id="string.58">
        <source>Zelvantic Network Setup Help</source>
        <extracomment>Caption of the help window</extracomment>
        <translation>Zelvantic ネットワーク設定 ヘルプ</translation>
    </message>
    <message id="string.59">
        <source>The help file could not be found:</source>
        <extracomment>Shown inside the help window when the help file is missing; the file's path follows on the next line</extracomment>
        <translation>ヘルプ ファイルが見つかりません:</translation>
    </message>
    <message id="string.80">
        <source>This address is not that printer: another device answers there. Search again; nothing was changed.</source>
        <extracomment>Warning: the device answering at the printer's address is another one; nothing was sent to it</extracomment>
        <translation>このアドレスで応答したのは別のデバイスで、対象のプリンターではありません。もう一度検索してください。設定は変更されていません。</translation>
    </message>
    <message id="string.81">
        <source>You may not send an ICMP echo (ping) from this computer, so whether the new address is free cannot be checked; nothing was changed. Ask the administrator to include your group in net.ipv4.ping_group_range.</source>
        <extracomment>Warning: no ICMP echo may be sent (ping sockets and raw sockets refused), so a new address cannot be checked; nothing was written</extracomment>
        <translation>このコンピューターから ICMP エコー (ping) を送信する権限がないため、新しいアドレスが空いているか確認できません。何も変更されていません。net.ipv4.ping_group_range にあなたのグループを含めるよう管理者に依頼してください。</translation>
    </message>
    <message id="string.82">
        <source>No printer answered the search on any network interface, and a firewall is active on this computer: it most likely drops the printers&apos; replies to the search&apos;s broadcasts and multicasts. To let them in, run one of these commands as root, then search again. Help explains the rules and what they open.</source>
        <extracomment>Warning after a search that heard no reply at all, when a firewall was seen active on this computer; the commands that open it follow on lines of their own</extracomment>
        <translation>どのネットワーク インターフェイスでも、検索に応答したプリンターはありません。このコンピューターではファイアウォールが有効になっており、検索のブロードキャストとマルチキャストに対するプリンターの応答を破棄している可能性が高いです。応答を受け入れるには、root で次のいずれかのコマンドを実行してから、もう一度検索してください。規則と開かれる内容はヘルプで説明しています。</translation>
    </message>
    <message id="string.83">
        <source>No printer answered the search on any network interface. A firewall on this computer may be dropping the printers&apos; replies to the search&apos;s broadcasts and multicasts. If one is active, run one of these commands as root to let them in, then search again. Help explains the rules and what they open.</source>
        <extracomment>Warning after a search that heard no reply at all, when the program cannot tell whether a firewall is active; the commands that open it follow on lines of their own</extracomment>
        <translation>どのネットワーク インターフェイスでも、検索に応答したプリンターはありません。このコンピューターのファイアウォールが、検索のブロードキャストとマルチキャストに対するプリンターの応答を破棄している可能性があります。ファイアウォールが有効な場合は、root で次のいずれかのコマンドを実行して応答を受け入れ、もう一度検索してください。規則と開かれる内容はヘルプで説明しています。</translation>
    </message>
    <message id="string.85">
        <source>The search stopped asking printers after its limit of requests. Some printers may be missing from the list or shown without their addresses checked.</source>
        <extracomment>Warning after a search that reached its limit of requests: some printers were not asked or not checked</extracomment>
        <translation>検索は要求数の上限に達したため、プリンターへの問い合わせを途中で止めました。一覧に載っていないプリンターや、アドレスを確認できていないプリンターがある可能性があります。</translation>
    </message>
    <message id="string.84">
        <source>The library settings file qolmal.ini cannot be read by this user, so the printers&apos; factory communities are used and printers set up with other communities will not answer. Ask the administrator to add you to the group qolmax, then log in again.</source>
        <extracomment>Warning at start: qolmal.ini exists but this user may not read it, so the printers&apos; default SNMP communities apply</extracomment>
        <translation>このユーザーはライブラリ設定ファイル qolmal.ini を読み取れないため、プリンターの工場出荷時のコミュニティが使用され、別のコミュニティで設定されたプリンターは応答しません。管理者に qolmax グループへの追加を依頼し、ログインし直してください。</translation>
    </message>
    <message id="menu.117.file">
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message id="menu.117.printer">
        <source>&amp;Printer</source>
        <translation>プリンター(&amp;P)</translation>
    </message>
    <message id="menu.117.help">
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message id="menu.117.search_again">
        <source>&amp;Search Again</source>
        <translation>再検索(&amp;S)</translation>
    </message>
    <message id="menu.117.search_settings">
        <source>Search Se&amp;ttings...</source>
        <translation>検索の設定(&amp;T)...</translation>
    </message>
    <message id="menu.117.exit">
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message id="menu.117.export_list">
        <source>&amp;Export List...</source>
        <translation>一覧のエクスポート(&amp;E)...</translation>
    </message>
    <message id="menu.117.protocol_settings">
        <source>&amp;Protocol Settings...</source>
        <translation>プロトコル設定(&amp;P)...</translation>
    </message>
    <message id="menu.117.factory_reset">
        <source>&amp;Factory Reset</source>
        <translation>工場出荷時の状態に戻す(&amp;F)</translation>
    </message>
    <message id="menu.117.change_password">
        <source>&amp;Change Password...</source>
        <translation>パスワードの変更(&amp;C)...</translation>
    </message>
    <message id="menu.117.web_page">
        <source>Open &amp;Web Page</source>
        <translation>Web ページを開く(&amp;W)</translation>
    </message>
    <message id="menu.117.about">
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message id="template.128.title">
        <source>About Zelvantic Network Setup</source>
        <translation>Zelvantic ネットワーク設定のバージョン情報</translation>
    </message>
    <message id="template.128.product">
        <source>Zelvantic Network Setup</source>
        <translation>Zelvantic ネットワーク設定</translation>
    </message>
    <message id="template.128.version_label">
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message id="template.128.copy_year_label">
        <source>Copyright:</source>
        <translation>著作権:</translation>
    </message>
    <message id="platform.ok">
        <source>OK</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>OK</translation>
    </message>
    <message id="template.138.explanation">
        <source>These settings apply to the multicast part of the search (SLP). They take effect at the next Search Again.</source>
        <translation>この設定は検索のマルチキャスト部分 (SLP) に適用されます。次回の再検索から有効になります。</translation>
    </message>
    <message id="template.138.hops_label">
        <source>&amp;Hops (routers a request may pass):</source>
        <translation>ホップ数 (要求が通過できるルーターの数)(&amp;H):</translation>
    </message>
    <message id="template.138.wait_label">
        <source>&amp;Wait for each reply (seconds):</source>
        <translation>応答ごとの待ち時間 (秒)(&amp;W):</translation>
    </message>
    <message id="template.139.explanation">
        <source>Printers behind a router do not hear the search's broadcasts. Every search also asks these addresses directly: IPv4 or IPv6 addresses, or IPv4 prefixes of at most 4096 addresses (such as 198.18.4.0/22).</source>
        <translation>ルーターの向こうにあるプリンターには、検索のブロードキャストが届きません。検索のたびに、これらのアドレスにも直接問い合わせます。IPv4 または IPv6 のアドレス、または 4096 個以下のアドレスからなる IPv4 プレフィックス (198.18.4.0/22 など) を指定できます。</translation>
    </message>
    <message id="template.139.address_label">
        <source>Add&amp;ress or prefix:</source>
        <translation>アドレスまたはプレフィックス(&amp;R):</translation>
    </message>
    <message id="template.139.add">
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message id="template.139.remove">
        <source>Re&amp;move</source>
        <translation>削除(&amp;M)</translation>
    </message>
    <message id="template.139.help">
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message id="template.141.title">
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message id="template.141.prompt">
        <source>A password consists of up to 7 digits (0 to 9).</source>
        <translation>パスワードは 7 桁までの数字 (0～9) です。</translation>
    </message>
    <message id="template.141.current_label">
        <source>&amp;Current password:</source>
        <translation>現在のパスワード(&amp;C):</translation>
    </message>
    <message id="template.141.new_label">
        <source>&amp;New password:</source>
        <translation>新しいパスワード(&amp;N):</translation>
    </message>
    <message id="template.141.again_label">
        <source>Con&amp;firm new password:</source>
        <translation>新しいパスワードの確認(&amp;F):</translation>
    </message>
    <message id="platform.cancel">
        <source>Cancel</source>
        <extracomment>Standard cancel button of dialogs</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message id="platform.help">
        <source>&amp;Help</source>
        <extracomment>Standard help button of message boxes</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message id="template.142.title">
        <source>Device Password</source>
        <translation>デバイス パスワード</translation>
    </message>
    <message id="template.142.prompt">
        <source>This printer is protected by a password. Enter the password of the printer:</source>
        <translation>このプリンターはパスワードで保護されています。プリンターのパスワードを入力してください:</translation>
    </message>
    <message id="template.142.password_label">
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
    <message id="template.143.protocol_label">
        <source>Protocol:</source>
        <translation>プロトコル:</translation>
    </message>
    <message id="template.143.addressing_label">
        <source>&amp;Get the IP address:</source>
        <translation>IP アドレスの取得(&amp;G):</translation>
    </message>
    <message id="template.143.methods">
        <source>Automatic addressing by</source>
        <translation>自動取得の方法</translation>
    </message>
    <message id="template.143.address_label">
        <source>&amp;IP address:</source>
        <translation>IP アドレス(&amp;I):</translation>
    </message>
    <message id="template.143.mask_label">
        <source>&amp;Subnet mask:</source>
        <translation>サブネット マスク(&amp;S):</translation>
    </message>
    <message id="template.143.gateway_label">
        <source>Default gate&amp;way:</source>
        <translation>デフォルト ゲートウェイ(&amp;W):</translation>
    </message>
    <message id="template.144.ipv6_group">
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message id="template.144.ipv6_on">
        <source>&amp;Enable</source>
        <translation>有効にする(&amp;E)</translation>
    </message>
    <message id="template.144.ipv6_off">
        <source>&amp;Disable</source>
        <translation>無効にする(&amp;D)</translation>
    </message>
    <message id="template.144.stateless_group">
        <source>Stateless addresses</source>
        <translation>ステートレス アドレス</translation>
    </message>
    <message id="template.144.stateless_on">
        <source>Use stateless addresses</source>
        <translation>ステートレス アドレスを使用する</translation>
    </message>
    <message id="template.144.stateless_off">
        <source>Do not use</source>
        <translation>使用しない</translation>
    </message>
    <message id="template.144.manual_group">
        <source>Manual address</source>
        <translation>手動アドレス</translation>
    </message>
    <message id="template.144.manual_on">
        <source>Use a &amp;manual address</source>
        <translation>手動アドレスを使用する(&amp;M)</translation>
    </message>
    <message id="template.144.manual_off">
        <source>Do not use</source>
        <translation>使用しない</translation>
    </message>
    <message id="template.144.manual_address_label">
        <source>&amp;Address:</source>
        <translation>アドレス(&amp;A):</translation>
    </message>
    <message id="template.144.manual_prefix_label">
        <source>&amp;Prefix length:</source>
        <translation>プレフィックス長(&amp;P):</translation>
    </message>
    <message id="template.144.gateway_label">
        <source>&amp;Gateway:</source>
        <translation>ゲートウェイ(&amp;G):</translation>
    </message>
    <message id="template.144.gateway_prefix_label">
        <source>P&amp;refix length:</source>
        <translation>プレフィックス長(&amp;R):</translation>
    </message>
    <message id="template.144.dhcpv6_group">
        <source>DHCPv6</source>
        <translation>DHCPv6</translation>
    </message>
    <message id="template.144.dhcpv6_on">
        <source>Use DHCP&amp;v6</source>
        <translation>DHCPv6 を使用する(&amp;V)</translation>
    </message>
    <message id="template.144.dhcpv6_off">
        <source>Do not use</source>
        <translation>使用しない</translation>
    </message>
    <message id="template.144.dhcpv6_address_label">
        <source>Address:</source>
        <translation>アドレス:</translation>
    </message>
    <message id="template.144.link_local_label">
        <source>Link-local address:</source>
        <translation>リンクローカル アドレス:</translation>
    </message>
    <message id="template.145.frame_type_label">
        <source>&amp;Frame type:</source>
        <translation>フレーム タイプ(&amp;F):</translation>
    </message>
    <message id="template.147.title">
        <source>Protocol Settings</source>
        <translation>プロトコル設定</translation>
    </message>
    <message id="template.147.name_label">
        <source>Device &amp;name:</source>
        <translation>デバイス名(&amp;N):</translation>
    </message>
    <message id="template.147.location_label">
        <source>&amp;Location:</source>
        <translation>設置場所(&amp;L):</translation>
    </message>
    <message id="template.147.help">
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message id="template.148.title">
        <source>Search Settings</source>
        <translation>検索の設定</translation>
    </message>
    <message id="template.148.cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="template.149.title">
        <source>Searching</source>
        <translation>検索中</translation>
    </message>
    <message id="template.149.explanation">
        <source>Searching the network for printers. This takes about 20 seconds.</source>
        <translation>ネットワーク上のプリンターを検索しています。20 秒ほどかかります。</translation>
    </message>
    <message id="template.149.hide">
        <source>&amp;Hide</source>
        <translation>隠す(&amp;H)</translation>
    </message>
    <message id="template.150.title">
        <source>Writing Settings</source>
        <translation>設定の書き込み</translation>
    </message>
    <message id="template.150.explanation">
        <source>Sending the settings to the printer...</source>
        <translation>プリンターに設定を送信しています...</translation>
    </message>
    <message id="template.151.title">
        <source>Please Wait</source>
        <translation>お待ちください</translation>
    </message>
    <message id="template.151.explanation">
        <source>Contacting the printer...</source>
        <translation>プリンターに接続しています...</translation>
    </message>
    <message id="string.93" numerus="yes">
        <source>%1 of %n printer(s)</source>
        <extracomment>Status bar text while the filter field over the list is set; %1 is the number of printers the filter shows, %n the number of printers found</extracomment>
        <translation>
            <numerusform>%n 台中 %1 台を表示</numerusform>
        </translation>
    </message>
    <message id="string.94">
        <source>Filter by device name, product name, location, address or MAC (Ctrl+F)</source>
        <extracomment>Hint in the empty filter field above the printer list; each word typed must match one of these columns</extracomment>
        <translation>デバイス名、製品名、設置場所、アドレス、MAC で絞り込み (Ctrl+F)</translation>
    </message>
    <message id="string.95">
        <source>Export List</source>
        <extracomment>Caption of the file dialog of File &gt; Export List</extracomment>
        <translation>一覧のエクスポート</translation>
    </message>
    <message id="string.96">
        <source>CSV table</source>
        <extracomment>File type in the export&apos;s file dialog (comma-separated values for spreadsheets)</extracomment>
        <translation>CSV 表</translation>
    </message>
    <message id="string.97">
        <source>JSON document</source>
        <extracomment>File type in the export&apos;s file dialog</extracomment>
        <translation>JSON ドキュメント</translation>
    </message>
    <message id="string.98">
        <source>The list could not be written there: the folder may be read-only or the disk full. No file was left under that name; choose another folder or make room, then export again.</source>
        <extracomment>Warning: the exported list could not be written (read-only folder, full disk); no file was left under the chosen name</extracomment>
        <translation>一覧をその場所に書き込めませんでした。フォルダーが読み取り専用か、ディスクがいっぱいの可能性があります。その名前のファイルは残っていません。別のフォルダーを選ぶか空き容量を確保してから、もう一度エクスポートしてください。</translation>
    </message>
    <message id="string.99">
        <source>File name:</source>
        <extracomment>Label of the file name field in the export&apos;s file dialog</extracomment>
        <translation>ファイル名:</translation>
    </message>
    <message id="string.101">
        <source>Look in:</source>
        <extracomment>Label of the folder chooser in the export&apos;s file dialog</extracomment>
        <translation>場所:</translation>
    </message>
    <message id="string.102">
        <source>File type:</source>
        <extracomment>Label of the file type chooser in the export&apos;s file dialog</extracomment>
        <translation>ファイルの種類:</translation>
    </message>
    <message id="string.103">
        <source>Export</source>
        <extracomment>Accept button of the export&apos;s file dialog</extracomment>
        <translation>エクスポート</translation>
    </message>
    <message id="string.104">
        <source>A file of that name already exists. Replace it?</source>
        <extracomment>Question (Yes/No) when the file chosen for the exported list exists already</extracomment>
        <translation>同じ名前のファイルが既にあります。置き換えますか?</translation>
    </message>
    <message id="string.110">
        <source>Apply Table</source>
        <extracomment>Caption of the file dialog of File &gt; Apply Table, and its accept button</extracomment>
        <translation>表を適用</translation>
    </message>
    <message id="string.111">
        <source>Printer</source>
        <extracomment>Column of the plan dialog: the printer (MAC and model)</extracomment>
        <translation>プリンター</translation>
    </message>
    <message id="string.112">
        <source>Setting</source>
        <extracomment>Column of the plan dialog: the setting a row changes</extracomment>
        <translation>設定</translation>
    </message>
    <message id="string.113">
        <source>Change</source>
        <extracomment>Column of the plan dialog (now → new) and of the history window (each setting before → after)</extracomment>
        <translation>変更</translation>
    </message>
    <message id="string.114">
        <source>Outcome</source>
        <extracomment>Column of the plan dialog and of the history window: how the write ended</extracomment>
        <translation>結果</translation>
    </message>
    <message id="string.115">
        <source>To write</source>
        <extracomment>Plan dialog: the printer will be written</extracomment>
        <translation>書き込み予定</translation>
    </message>
    <message id="string.116">
        <source>Unchanged</source>
        <extracomment>Plan dialog: the printer already holds every value of its row</extracomment>
        <translation>変更なし</translation>
    </message>
    <message id="string.117">
        <source>Skipped</source>
        <extracomment>Plan dialog and summary: the printer is not written (not found, marked as a conflict, another model, settings unreadable; the tooltip says which)</extracomment>
        <translation>スキップ</translation>
    </message>
    <message id="string.118">
        <source>Written</source>
        <extracomment>Outcome: the printer took the new settings</extracomment>
        <translation>書き込み済み</translation>
    </message>
    <message id="string.119">
        <source>Failed</source>
        <extracomment>Summary after the writes: printers whose write failed</extracomment>
        <translation>失敗</translation>
    </message>
    <message id="string.121">
        <source>Its password differs; skipped</source>
        <extracomment>Outcome: the password typed once is not this printer&apos;s (or none was typed)</extracomment>
        <translation>パスワードが異なります。スキップしました</translation>
    </message>
    <message id="string.122">
        <source>Not started</source>
        <extracomment>Outcome: the writes were stopped (or refused) before this printer</extracomment>
        <translation>未開始</translation>
    </message>
    <message id="string.123">
        <source>Time</source>
        <extracomment>Column of the history window: when the change was made (UTC)</extracomment>
        <translation>日時</translation>
    </message>
    <message id="string.124">
        <source>The table cannot be applied, so nothing was written:</source>
        <extracomment>Warning; the lines of the table at fault follow, one a line</extracomment>
        <translation>表を適用できないため、何も書き込まれていません:</translation>
    </message>
    <message id="string.125">
        <source>The journal of changes cannot be written, so nothing was changed:</source>
        <extracomment>Warning before a write; why the journal file cannot be written follows</extracomment>
        <translation>変更履歴に書き込めないため、何も変更されていません:</translation>
    </message>
    <message id="string.129">
        <source>A password change is recorded without the password, so it cannot be undone.</source>
        <extracomment>Warning after Undo on a password change in the history window</extracomment>
        <translation>パスワードの変更はパスワードを含めずに記録されるため、元に戻せません。</translation>
    </message>
    <message id="string.170">
        <source>Subnet Mask</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv4 subnet mask)</extracomment>
        <translation>サブネット マスク</translation>
    </message>
    <message id="string.171">
        <source>Default Gateway</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv4 or IPv6 gateway)</extracomment>
        <translation>デフォルト ゲートウェイ</translation>
    </message>
    <message id="string.172">
        <source>Prefix Length</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv6 prefix length)</extracomment>
        <translation>プレフィックス長</translation>
    </message>
    <message id="string.173">
        <source>%1: %2</source>
        <extracomment>A setting of one part of the printer in the plan dialog and the history window: %1 the part (IPv4, IPv6), %2 the setting; only the order and the separator are the language&apos;s</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message id="string.174">
        <source>Factory Reset</source>
        <extracomment>History window: the entry was a reset of the network settings to the factory defaults</extracomment>
        <translation>工場出荷時の状態に戻す</translation>
    </message>
    <message id="menu.117.apply_table">
        <source>&amp;Apply Table...</source>
        <translation>表を適用(&amp;A)...</translation>
    </message>
    <message id="menu.117.change_history">
        <source>&amp;History...</source>
        <translation>履歴(&amp;H)...</translation>
    </message>
    <message id="template.152.title">
        <source>Apply Table</source>
        <translation>表を適用</translation>
    </message>
    <message id="template.152.apply">
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message id="template.152.cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="template.152.close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="template.153.title">
        <source>Change History</source>
        <translation>変更履歴</translation>
    </message>
    <message id="template.153.undo">
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message id="template.153.close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
