<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="string.1">
        <source>Ready</source>
        <extracomment>Status column: the printer answered at its address</extracomment>
        <translation>就绪</translation>
    </message>
    <message id="string.2">
        <source>Automatic</source>
        <extracomment>Address method column: an automatic method (BOOTP, RARP or DHCP) is on</extracomment>
        <translation>自动</translation>
    </message>
    <message id="string.3">
        <source>No answer</source>
        <extracomment>Status column: the printer did not answer</extracomment>
        <translation>无应答</translation>
    </message>
    <message id="string.4">
        <source>Address in use</source>
        <extracomment>Status column: another device uses the same address</extracomment>
        <translation>地址冲突</translation>
    </message>
    <message id="string.5">
        <source>Changed</source>
        <extracomment>Status column: settings were written or reset from this program since the last search</extracomment>
        <translation>已更改</translation>
    </message>
    <message id="string.6">
        <source>MAC Address</source>
        <extracomment>List column header</extracomment>
        <translation>MAC 地址</translation>
    </message>
    <message id="string.7">
        <source>Product Name</source>
        <extracomment>List column header</extracomment>
        <translation>产品名称</translation>
    </message>
    <message id="string.8">
        <source>Status</source>
        <extracomment>List column header</extracomment>
        <translation>状态</translation>
    </message>
    <message id="string.9">
        <source>IP Address</source>
        <extracomment>List column header</extracomment>
        <translation>IP 地址</translation>
    </message>
    <message id="string.11">
        <source>Fixed</source>
        <extracomment>Address method column: fixed address</extracomment>
        <translation>固定</translation>
    </message>
    <message id="string.12">
        <source>Method</source>
        <extracomment>List column header</extracomment>
        <translation>获取方式</translation>
    </message>
    <message id="string.13">
        <source>Searching for printers...</source>
        <extracomment>Status bar text while a search runs</extracomment>
        <translation>正在搜索打印机...</translation>
    </message>
    <message id="string.14" numerus="yes">
        <source>%n printer(s) found</source>
        <extracomment>Status bar text after a search; %n is the number of printers shown</extracomment>
        <translation>
            <numerusform>找到 %n 台打印机</numerusform>
        </translation>
    </message>
    <message id="string.15">
        <source>The operation has completed.</source>
        <extracomment>Information message</extracomment>
        <translation>操作已完成。</translation>
    </message>
    <message id="string.16">
        <source>Reset the network settings of the selected printer to the factory defaults?</source>
        <extracomment>Question before a factory reset (Yes/No)</extracomment>
        <translation>要将所选打印机的网络设置恢复为出厂默认值吗？</translation>
    </message>
    <message id="string.17">
        <source>The printer refused the settings (status 4098).</source>
        <extracomment>Warning: the printer reported status 4098 for a settings write</extracomment>
        <translation>打印机拒绝了这些设置（状态 4098）。</translation>
    </message>
    <message id="string.18">
        <source>The printer refused the settings (status 4097).</source>
        <extracomment>Warning: the printer reported status 4097 for a settings write</extracomment>
        <translation>打印机拒绝了这些设置（状态 4097）。</translation>
    </message>
    <message id="string.19">
        <source>The printer refused the settings (status 4100).</source>
        <extracomment>Warning: the printer reported status 4100 for a settings write</extracomment>
        <translation>打印机拒绝了这些设置（状态 4100）。</translation>
    </message>
    <message id="string.23">
        <source>No usable network connection was found. Connect this computer to the network and start the program again.</source>
        <extracomment>Start-up error</extracomment>
        <translation>未找到可用的网络连接。请将本计算机连接到网络，然后重新启动程序。</translation>
    </message>
    <message id="string.24">
        <source>Warning</source>
        <extracomment>Caption of every warning</extracomment>
        <translation>警告</translation>
    </message>
    <message id="string.25">
        <source>Information</source>
        <extracomment>Caption of information and confirmation boxes</extracomment>
        <translation>信息</translation>
    </message>
    <message id="string.26">
        <source>The settings could not be written to the printer.</source>
        <extracomment>Warning</extracomment>
        <translation>无法将设置写入打印机。</translation>
    </message>
    <message id="string.27">
        <source>Off</source>
        <extracomment>AppleTalk page list entry</extracomment>
        <translation>禁用</translation>
    </message>
    <message id="string.28">
        <source>On</source>
        <extracomment>AppleTalk page list entry</extracomment>
        <translation>启用</translation>
    </message>
    <message id="string.30">
        <source>An address is not valid.</source>
        <extracomment>Warning</extracomment>
        <translation>有地址无效。</translation>
    </message>
    <message id="string.38">
        <source>A password may hold only the digits 0 to 9.</source>
        <extracomment>Warning</extracomment>
        <translation>密码只能包含数字 0 到 9。</translation>
    </message>
    <message id="string.40">
        <source>The new address is already used by another device.</source>
        <extracomment>Warning</extracomment>
        <translation>新地址已被其他设备使用。</translation>
    </message>
    <message id="string.41">
        <source>Nothing was changed.</source>
        <extracomment>Warning</extracomment>
        <translation>未做任何更改。</translation>
    </message>
    <message id="string.42">
        <source>The printer does not answer.</source>
        <extracomment>Warning</extracomment>
        <translation>打印机没有应答。</translation>
    </message>
    <message id="string.44">
        <source>Device Name</source>
        <extracomment>List column header</extracomment>
        <translation>设备名称</translation>
    </message>
    <message id="string.45">
        <source>Location</source>
        <extracomment>List column header</extracomment>
        <translation>位置</translation>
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
        <translation>网络</translation>
    </message>
    <message id="string.49">
        <source>IPv6 Enabled</source>
        <extracomment>List column header, IPv6 list only</extracomment>
        <translation>IPv6 已启用</translation>
    </message>
    <message id="string.50">
        <source>Yes</source>
        <extracomment>IPv6 enabled column</extracomment>
        <translation>是</translation>
    </message>
    <message id="string.51">
        <source>No</source>
        <extracomment>IPv6 enabled column</extracomment>
        <translation>否</translation>
    </message>
    <message id="string.52">
        <source>Automatic addressing is selected, but no method is ticked.</source>
        <extracomment>Warning</extracomment>
        <translation>已选择自动获取地址，但没有勾选任何方式。</translation>
    </message>
    <message id="string.53">
        <source>Searching</source>
        <extracomment>Caption of the search progress dialog</extracomment>
        <translation>正在搜索</translation>
    </message>
    <message id="string.54">
        <source>Writing Settings</source>
        <extracomment>Caption of the settings progress dialog</extracomment>
        <translation>正在写入设置</translation>
    </message>
    <message id="string.56">
        <source>Multicast</source>
        <extracomment>Tab label of the search settings dialog</extracomment>
        <translation>多播</translation>
    </message>
    <message id="string.86">
        <source>Addresses</source>
        <extracomment>Tab label of the search settings dialog: the addresses every search also asks directly</extracomment>
        <translation>地址</translation>
    </message>
    <message id="string.87">
        <source>Type an IPv4 or IPv6 address, or an IPv4 prefix such as 198.18.4.0/22.</source>
        <extracomment>Addresses page of the search settings: the typed text is no address or prefix</extracomment>
        <translation>请输入 IPv4 或 IPv6 地址，或者 IPv4 前缀（如 198.18.4.0/22）。</translation>
    </message>
    <message id="string.88">
        <source>A prefix may stand for at most 4096 addresses (/20 or longer).</source>
        <extracomment>Addresses page of the search settings: the typed prefix stands for too many addresses</extracomment>
        <translation>一个前缀最多只能包含 4096 个地址（/20 或更长）。</translation>
    </message>
    <message id="string.89">
        <source>The list would stand for more than 16384 addresses; remove some or use smaller prefixes.</source>
        <extracomment>Addresses page of the search settings: the list would stand for more addresses than one search asks</extracomment>
        <translation>列表包含的地址将超过 16384 个；请删除一些地址或使用更小的前缀。</translation>
    </message>
    <message id="string.90">
        <source>This address is already in the list.</source>
        <extracomment>Addresses page of the search settings: the typed address is listed already</extracomment>
        <translation>此地址已在列表中。</translation>
    </message>
    <message id="string.105">
        <source>A prefix length is a whole number from 0 to 128.</source>
        <extracomment>IPv6 page: a prefix length that is not a number from 0 to 128</extracomment>
        <translation>前缀长度是 0 到 128 之间的整数。</translation>
    </message>
    <message id="string.106">
        <source>A device name or location may not hold control characters or bytes that are not valid text.</source>
        <extracomment>Protocol settings: a device name or location with control characters or invalid text</extracomment>
        <translation>设备名称或位置不能包含控制字符或无效的文本字节。</translation>
    </message>
    <message id="string.107">
        <source>A device name or location may be at most 32 bytes long; a character beyond the basic Latin letters takes 2 to 4 bytes.</source>
        <extracomment>Protocol settings: a device name or location longer than its 32-byte field</extracomment>
        <translation>设备名称或位置最多 32 个字节；基本拉丁字母以外的字符每个占 2 到 4 个字节。</translation>
    </message>
    <message id="string.140">
        <source>Value refused:</source>
        <extracomment>Protocol settings, below the reason a value is refused; the value as typed follows on the next line</extracomment>
        <translation>被拒绝的值：</translation>
    </message>
    <message id="string.108">
        <source>A value in the settings file is not written as it should be:</source>
        <extracomment>Status bar after a search: a value of the settings file is malformed; the file, section and key follow</extracomment>
        <translation>设置文件中的某个值写法不正确：</translation>
    </message>
    <message id="string.131">
        <source>The search heard more printers than it can list (8192 for one search method) and left the others out, so some printers may be missing from the list. So many answers can also mean that a host on the network answers for printers that do not exist.</source>
        <extracomment>Warning after a search in which a search method heard more printers than its list keeps: printers may be missing</extracomment>
        <translation>搜索收到的打印机多于其可列出的数量（每种搜索方式 8192 台），其余的未列出，因此列表中可能缺少某些打印机。如此多的应答也可能表示网络上有主机在冒充并不存在的打印机应答。</translation>
    </message>
    <message id="string.109">
        <source>This address names no printer: loopback, this computer, multicast or broadcast, 0.0.0.0/8, a network&apos;s own or broadcast address, or a link-local address without its interface (fe80::1%eth0).</source>
        <extracomment>Addresses page of the search settings: the typed address can be no printer's</extracomment>
        <translation>此地址不指向任何打印机：环回地址、本计算机、组播或广播、0.0.0.0/8、网络的网络地址或广播地址，或未带接口的链路本地地址 (fe80::1%eth0)。</translation>
    </message>
    <message id="string.135">
        <source>Or leave the firewall closed: enter the printers&apos; addresses or networks on the Addresses page of Search Settings (File menu), and every search asks them directly.</source>
        <extracomment>Firewall warning after a search that heard nothing: the way that opens nothing, below the commands</extracomment>
        <translation>或者保持防火墙关闭：在“搜索设置”（“文件”菜单）的“地址”页中输入打印机的地址或网络，此后每次搜索都会直接询问它们。</translation>
    </message>
    <message id="string.91">
        <source>Searching…</source>
        <extracomment>List status of a printer a running search has heard but not yet checked</extracomment>
        <translation>正在搜索…</translation>
    </message>
    <message id="string.92" numerus="yes">
        <source>%n printer(s) heard so far</source>
        <extracomment>Search dialog: how many printers the running search has heard so far</extracomment>
        <translation>
            <numerusform>目前已发现 %n 台打印机</numerusform>
        </translation>
    </message>
    <message id="string.67">
        <source>The password is wrong, or the password could not be changed.</source>
        <extracomment>Warning</extracomment>
        <translation>密码错误，或无法更改密码。</translation>
    </message>
    <message id="string.71">
        <source>The password is wrong.</source>
        <extracomment>Warning</extracomment>
        <translation>密码错误。</translation>
    </message>
    <message id="string.72">
        <source>Protocol Settings...</source>
        <extracomment>Context menu item</extracomment>
        <translation>协议设置...</translation>
    </message>
    <message id="string.73">
        <source>Change Password...</source>
        <extracomment>Context menu item</extracomment>
        <translation>更改密码...</translation>
    </message>
    <message id="string.74">
        <source>Open Web Page</source>
        <extracomment>Context menu item</extracomment>
        <translation>打开网页</translation>
    </message>
    <message id="string.75">
        <source>The IPv6 network cannot be reached.</source>
        <extracomment>Warning (code 1231)</extracomment>
        <translation>无法访问 IPv6 网络。</translation>
    </message>
    <message id="string.76">
        <source>The settings of this printer could not be read. The dialog shows default values.</source>
        <extracomment>Warning before protocol settings of a printer whose settings could not be read</extracomment>
        <translation>无法读取此打印机的设置。对话框中显示的是默认值。</translation>
    </message>
    <message id="string.100">
        <source>The program could not start its component layer.</source>
        <extracomment>Start-up error</extracomment>
        <translation>程序无法启动其组件层。</translation>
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
        <translation>固定地址</translation>
    </message>
    <message id="string.128">
        <source>Automatic</source>
        <extracomment>IPv4 page: addressing</extracomment>
        <translation>自动</translation>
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
        <translation>禁用</translation>
    </message>
    <message id="string.153">
        <source>Automatic</source>
        <extracomment>NetWare frame type list (record bit 16)</extracomment>
        <translation>自动</translation>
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
        <translation>Zelvantic 网络设置</translation>
    </message>
    <message id="platform.yes">
        <source>&amp;Yes</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>是(&amp;Y)</translation>
    </message>
    <message id="platform.no">
        <source>&amp;No</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>否(&amp;N)</translation>
    </message>
    <message id="string.58">
        <source>Zelvantic Network Setup Help</source>
        <extracomment>Caption of the help window</extracomment>
        <translation>Zelvantic 网络设置帮助</translation>
    </message>
    <message id="string.59">
        <source>The help file could not be found:</source>
        <extracomment>Shown inside the help window when the help file is missing; the file's path follows on the next line</extracomment>
        <translation>找不到帮助文件：</translation>
    </message>
    <message id="string.80">
        <source>This address is not that printer: another device answers there. Search again; nothing was changed.</source>
        <extracomment>Warning: the device answering at the printer's address is another one; nothing was sent to it</extracomment>
        <translation>在此地址应答的是另一台设备，而不是该打印机。请重新搜索；未做任何更改。</translation>
    </message>
    <message id="string.81">
        <source>You may not send an ICMP echo (ping) from this computer, so whether the new address is free cannot be checked; nothing was changed. Ask the administrator to include your group in net.ipv4.ping_group_range.</source>
        <extracomment>Warning: no ICMP echo may be sent (ping sockets and raw sockets refused), so a new address cannot be checked; nothing was written</extracomment>
        <translation>您无权从此计算机发送 ICMP 回显（ping），因此无法检查新地址是否空闲；未做任何更改。请让管理员将您的组加入 net.ipv4.ping_group_range。</translation>
    </message>
    <message id="string.82">
        <source>No printer answered the search on any network interface, and a firewall is active on this computer: it most likely drops the printers&apos; replies to the search&apos;s broadcasts and multicasts. To let them in, run one of these commands as root, then search again. Help explains the rules and what they open.</source>
        <extracomment>Warning after a search that heard no reply at all, when a firewall was seen active on this computer; the commands that open it follow on lines of their own</extracomment>
        <translation>在任何网络接口上都没有打印机响应搜索，并且此计算机上有防火墙处于活动状态：它很可能丢弃了打印机对搜索的广播和组播的应答。要放行这些应答，请以 root 身份运行以下任一命令，然后重新搜索。帮助中说明了这些规则及其开放的内容。</translation>
    </message>
    <message id="string.83">
        <source>No printer answered the search on any network interface. A firewall on this computer may be dropping the printers&apos; replies to the search&apos;s broadcasts and multicasts. If one is active, run one of these commands as root to let them in, then search again. Help explains the rules and what they open.</source>
        <extracomment>Warning after a search that heard no reply at all, when the program cannot tell whether a firewall is active; the commands that open it follow on lines of their own</extracomment>
        <translation>在任何网络接口上都没有打印机响应搜索。此计算机上的防火墙可能正在丢弃打印机对搜索的广播和组播的应答。如果有防火墙处于活动状态，请以 root 身份运行以下任一命令放行这些应答，然后重新搜索。帮助中说明了这些规则及其开放的内容。</translation>
    </message>
    <message id="string.85">
        <source>The search stopped asking printers after its limit of requests. Some printers may be missing from the list or shown without their addresses checked.</source>
        <extracomment>Warning after a search that reached its limit of requests: some printers were not asked or not checked</extracomment>
        <translation>搜索已达到请求数上限，已停止询问打印机。列表中可能缺少某些打印机，或有打印机的地址未经检查。</translation>
    </message>
    <message id="string.84">
        <source>The library settings file qolmal.ini cannot be read by this user, so the printers&apos; factory communities are used and printers set up with other communities will not answer. Ask the administrator to add you to the group qolmax, then log in again.</source>
        <extracomment>Warning at start: qolmal.ini exists but this user may not read it, so the printers&apos; default SNMP communities apply</extracomment>
        <translation>此用户无法读取库设置文件 qolmal.ini，因此将使用打印机的出厂团体名，使用其他团体名设置的打印机将不会应答。请让管理员将您加入 qolmax 组，然后重新登录。</translation>
    </message>
    <message id="menu.117.file">
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message id="menu.117.printer">
        <source>&amp;Printer</source>
        <translation>打印机(&amp;P)</translation>
    </message>
    <message id="menu.117.help">
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message id="menu.117.search_again">
        <source>&amp;Search Again</source>
        <translation>重新搜索(&amp;S)</translation>
    </message>
    <message id="menu.117.search_settings">
        <source>Search Se&amp;ttings...</source>
        <translation>搜索设置(&amp;T)...</translation>
    </message>
    <message id="menu.117.exit">
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message id="menu.117.export_list">
        <source>&amp;Export List...</source>
        <translation>导出列表(&amp;E)...</translation>
    </message>
    <message id="menu.117.protocol_settings">
        <source>&amp;Protocol Settings...</source>
        <translation>协议设置(&amp;P)...</translation>
    </message>
    <message id="menu.117.factory_reset">
        <source>&amp;Factory Reset</source>
        <translation>恢复出厂设置(&amp;F)</translation>
    </message>
    <message id="menu.117.change_password">
        <source>&amp;Change Password...</source>
        <translation>更改密码(&amp;C)...</translation>
    </message>
    <message id="menu.117.web_page">
        <source>Open &amp;Web Page</source>
        <translation>打开网页(&amp;W)</translation>
    </message>
    <message id="menu.117.about">
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message id="template.128.title">
        <source>About Zelvantic Network Setup</source>
        <translation>关于 Zelvantic 网络设置</translation>
    </message>
    <message id="template.128.product">
        <source>Zelvantic Network Setup</source>
        <translation>Zelvantic 网络设置</translation>
    </message>
    <message id="template.128.version_label">
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message id="template.128.copy_year_label">
        <source>Copyright:</source>
        <translation>版权所有：</translation>
    </message>
    <message id="platform.ok">
        <source>OK</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>确定</translation>
    </message>
    <message id="template.138.explanation">
        <source>These settings apply to the multicast part of the search (SLP). They take effect at the next Search Again.</source>
        <translation>这些设置用于搜索中的多播部分（SLP），在下次重新搜索时生效。</translation>
    </message>
    <message id="template.138.hops_label">
        <source>&amp;Hops (routers a request may pass):</source>
        <translation>跳数（请求可经过的路由器数）(&amp;H)：</translation>
    </message>
    <message id="template.138.wait_label">
        <source>&amp;Wait for each reply (seconds):</source>
        <translation>每次应答的等待时间（秒）(&amp;W)：</translation>
    </message>
    <message id="template.139.explanation">
        <source>Printers behind a router do not hear the search's broadcasts. Every search also asks these addresses directly: IPv4 or IPv6 addresses, or IPv4 prefixes of at most 4096 addresses (such as 198.18.4.0/22).</source>
        <translation>路由器另一侧的打印机收不到搜索的广播。每次搜索还会直接询问这些地址：IPv4 或 IPv6 地址，或者最多包含 4096 个地址的 IPv4 前缀（如 198.18.4.0/22）。</translation>
    </message>
    <message id="template.139.address_label">
        <source>Add&amp;ress or prefix:</source>
        <translation>地址或前缀(&amp;R):</translation>
    </message>
    <message id="template.139.add">
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message id="template.139.remove">
        <source>Re&amp;move</source>
        <translation>删除(&amp;M)</translation>
    </message>
    <message id="template.139.help">
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message id="template.141.title">
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message id="template.141.prompt">
        <source>A password consists of up to 7 digits (0 to 9).</source>
        <translation>密码最多由 7 位数字（0 到 9）组成。</translation>
    </message>
    <message id="template.141.current_label">
        <source>&amp;Current password:</source>
        <translation>当前密码(&amp;C)：</translation>
    </message>
    <message id="template.141.new_label">
        <source>&amp;New password:</source>
        <translation>新密码(&amp;N)：</translation>
    </message>
    <message id="template.141.again_label">
        <source>Con&amp;firm new password:</source>
        <translation>确认新密码(&amp;F)：</translation>
    </message>
    <message id="platform.cancel">
        <source>Cancel</source>
        <extracomment>Standard cancel button of dialogs</extracomment>
        <translation>取消</translation>
    </message>
    <message id="platform.help">
        <source>&amp;Help</source>
        <extracomment>Standard help button of message boxes</extracomment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message id="template.142.title">
        <source>Device Password</source>
        <translation>设备密码</translation>
    </message>
    <message id="template.142.prompt">
        <source>This printer is protected by a password. Enter the password of the printer:</source>
        <translation>此打印机受密码保护。请输入打印机的密码：</translation>
    </message>
    <message id="template.142.password_label">
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message id="template.143.protocol_label">
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message id="template.143.addressing_label">
        <source>&amp;Get the IP address:</source>
        <translation>获取 IP 地址(&amp;G)：</translation>
    </message>
    <message id="template.143.methods">
        <source>Automatic addressing by</source>
        <translation>自动获取方式</translation>
    </message>
    <message id="template.143.address_label">
        <source>&amp;IP address:</source>
        <translation>IP 地址(&amp;I)：</translation>
    </message>
    <message id="template.143.mask_label">
        <source>&amp;Subnet mask:</source>
        <translation>子网掩码(&amp;S)：</translation>
    </message>
    <message id="template.143.gateway_label">
        <source>Default gate&amp;way:</source>
        <translation>默认网关(&amp;W)：</translation>
    </message>
    <message id="template.144.ipv6_group">
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message id="template.144.ipv6_on">
        <source>&amp;Enable</source>
        <translation>启用(&amp;E)</translation>
    </message>
    <message id="template.144.ipv6_off">
        <source>&amp;Disable</source>
        <translation>禁用(&amp;D)</translation>
    </message>
    <message id="template.144.stateless_group">
        <source>Stateless addresses</source>
        <translation>无状态地址</translation>
    </message>
    <message id="template.144.stateless_on">
        <source>Use stateless addresses</source>
        <translation>使用无状态地址</translation>
    </message>
    <message id="template.144.stateless_off">
        <source>Do not use</source>
        <translation>不使用</translation>
    </message>
    <message id="template.144.manual_group">
        <source>Manual address</source>
        <translation>手动地址</translation>
    </message>
    <message id="template.144.manual_on">
        <source>Use a &amp;manual address</source>
        <translation>使用手动地址(&amp;M)</translation>
    </message>
    <message id="template.144.manual_off">
        <source>Do not use</source>
        <translation>不使用</translation>
    </message>
    <message id="template.144.manual_address_label">
        <source>&amp;Address:</source>
        <translation>地址(&amp;A)：</translation>
    </message>
    <message id="template.144.manual_prefix_label">
        <source>&amp;Prefix length:</source>
        <translation>前缀长度(&amp;P)：</translation>
    </message>
    <message id="template.144.gateway_label">
        <source>&amp;Gateway:</source>
        <translation>网关(&amp;G)：</translation>
    </message>
    <message id="template.144.gateway_prefix_label">
        <source>P&amp;refix length:</source>
        <translation>前缀长度(&amp;R)：</translation>
    </message>
    <message id="template.144.dhcpv6_group">
        <source>DHCPv6</source>
        <translation>DHCPv6</translation>
    </message>
    <message id="template.144.dhcpv6_on">
        <source>Use DHCP&amp;v6</source>
        <translation>使用 DHCPv6(&amp;V)</translation>
    </message>
    <message id="template.144.dhcpv6_off">
        <source>Do not use</source>
        <translation>不使用</translation>
    </message>
    <message id="template.144.dhcpv6_address_label">
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message id="template.144.link_local_label">
        <source>Link-local address:</source>
        <translation>链路本地地址：</translation>
    </message>
    <message id="template.145.frame_type_label">
        <source>&amp;Frame type:</source>
        <translation>帧类型(&amp;F)：</translation>
    </message>
    <message id="template.147.title">
        <source>Protocol Settings</source>
        <translation>协议设置</translation>
    </message>
    <message id="template.147.name_label">
        <source>Device &amp;name:</source>
        <translation>设备名称(&amp;N)：</translation>
    </message>
    <message id="template.147.location_label">
        <source>&amp;Location:</source>
        <translation>位置(&amp;L)：</translation>
    </message>
    <message id="template.147.help">
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message id="template.148.title">
        <source>Search Settings</source>
        <translation>搜索设置</translation>
    </message>
    <message id="template.148.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="template.149.title">
        <source>Searching</source>
        <translation>正在搜索</translation>
    </message>
    <message id="template.149.explanation">
        <source>Searching the network for printers. This takes about 20 seconds.</source>
        <translation>正在网络上搜索打印机，大约需要 20 秒。</translation>
    </message>
    <message id="template.149.hide">
        <source>&amp;Hide</source>
        <translation>隐藏(&amp;H)</translation>
    </message>
    <message id="template.150.title">
        <source>Writing Settings</source>
        <translation>正在写入设置</translation>
    </message>
    <message id="template.150.explanation">
        <source>Sending the settings to the printer...</source>
        <translation>正在向打印机发送设置...</translation>
    </message>
    <message id="template.151.title">
        <source>Please Wait</source>
        <translation>请稍候</translation>
    </message>
    <message id="template.151.explanation">
        <source>Contacting the printer...</source>
        <translation>正在连接打印机...</translation>
    </message>
    <message id="string.93" numerus="yes">
        <source>%1 of %n printer(s)</source>
        <extracomment>Status bar text while the filter field over the list is set; %1 is the number of printers the filter shows, %n the number of printers found</extracomment>
        <translation>
            <numerusform>显示 %1 台，共 %n 台打印机</numerusform>
        </translation>
    </message>
    <message id="string.94">
        <source>Filter by device name, product name, location, address or MAC (Ctrl+F)</source>
        <extracomment>Hint in the empty filter field above the printer list; each word typed must match one of these columns</extracomment>
        <translation>按设备名称、产品名称、位置、地址或 MAC 筛选 (Ctrl+F)</translation>
    </message>
    <message id="string.95">
        <source>Export List</source>
        <extracomment>Caption of the file dialog of File &gt; Export List</extracomment>
        <translation>导出列表</translation>
    </message>
    <message id="string.96">
        <source>CSV table</source>
        <extracomment>File type in the export&apos;s file dialog (comma-separated values for spreadsheets)</extracomment>
        <translation>CSV 表格</translation>
    </message>
    <message id="string.97">
        <source>JSON document</source>
        <extracomment>File type in the export&apos;s file dialog</extracomment>
        <translation>JSON 文档</translation>
    </message>
    <message id="string.98">
        <source>The list could not be written there: the folder may be read-only or the disk full. No file was left under that name; choose another folder or make room, then export again.</source>
        <extracomment>Warning: the exported list could not be written (read-only folder, full disk); no file was left under the chosen name</extracomment>
        <translation>无法将列表写入该位置：文件夹可能为只读，或磁盘已满。该名称下没有留下任何文件；请选择其他文件夹或腾出空间，然后重新导出。</translation>
    </message>
    <message id="string.99">
        <source>File name:</source>
        <extracomment>Label of the file name field in the export&apos;s file dialog</extracomment>
        <translation>文件名:</translation>
    </message>
    <message id="string.101">
        <source>Look in:</source>
        <extracomment>Label of the folder chooser in the export&apos;s file dialog</extracomment>
        <translation>查找范围:</translation>
    </message>
    <message id="string.102">
        <source>File type:</source>
        <extracomment>Label of the file type chooser in the export&apos;s file dialog</extracomment>
        <translation>文件类型:</translation>
    </message>
    <message id="string.103">
        <source>Export</source>
        <extracomment>Accept button of the export&apos;s file dialog</extracomment>
        <translation>导出</translation>
    </message>
    <message id="string.104">
        <source>A file of that name already exists. Replace it?</source>
        <extracomment>Question (Yes/No) when the file chosen for the exported list exists already</extracomment>
        <translation>已存在同名文件。是否替换？</translation>
    </message>
    <message id="string.110">
        <source>Apply Table</source>
        <extracomment>Caption of the file dialog of File &gt; Apply Table, and its accept button</extracomment>
        <translation>应用表格</translation>
    </message>
    <message id="string.111">
        <source>Printer</source>
        <extracomment>Column of the plan dialog: the printer (MAC and model)</extracomment>
        <translation>打印机</translation>
    </message>
    <message id="string.112">
        <source>Setting</source>
        <extracomment>Column of the plan dialog: the setting a row changes</extracomment>
        <translation>设置</translation>
    </message>
    <message id="string.113">
        <source>Change</source>
        <extracomment>Column of the plan dialog (now → new) and of the history window (each setting before → after)</extracomment>
        <translation>更改</translation>
    </message>
    <message id="string.114">
        <source>Outcome</source>
        <extracomment>Column of the plan dialog and of the history window: how the write ended</extracomment>
        <translation>结果</translation>
    </message>
    <message id="string.115">
        <source>To write</source>
        <extracomment>Plan dialog: the printer will be written</extracomment>
        <translation>待写入</translation>
    </message>
    <message id="string.116">
        <source>Unchanged</source>
        <extracomment>Plan dialog: the printer already holds every value of its row</extracomment>
        <translation>未更改</translation>
    </message>
    <message id="string.117">
        <source>Skipped</source>
        <extracomment>Plan dialog and summary: the printer is not written (not found, marked as a conflict, another model, settings unreadable; the tooltip says which)</extracomment>
        <translation>已跳过</translation>
    </message>
    <message id="string.118">
        <source>Written</source>
        <extracomment>Outcome: the printer took the new settings</extracomment>
        <translation>已写入</translation>
    </message>
    <message id="string.119">
        <source>Failed</source>
        <extracomment>Summary after the writes: printers whose write failed</extracomment>
        <translation>失败</translation>
    </message>
    <message id="string.121">
        <source>Its password differs; skipped</source>
        <extracomment>Outcome: the password typed once is not this printer&apos;s (or none was typed)</extracomment>
        <translation>密码不同；已跳过</translation>
    </message>
    <message id="string.122">
        <source>Not started</source>
        <extracomment>Outcome: the writes were stopped (or refused) before this printer</extracomment>
        <translation>未开始</translation>
    </message>
    <message id="string.123">
        <source>Time</source>
        <extracomment>Column of the history window: when the change was made (UTC)</extracomment>
        <translation>时间</translation>
    </message>
    <message id="string.124">
        <source>The table cannot be applied, so nothing was written:</source>
        <extracomment>Warning; the lines of the table at fault follow, one a line</extracomment>
        <translation>无法应用该表格，因此未写入任何内容：</translation>
    </message>
    <message id="string.125">
        <source>The journal of changes cannot be written, so nothing was changed:</source>
        <extracomment>Warning before a write; why the journal file cannot be written follows</extracomment>
        <translation>无法写入更改日志，因此未做任何更改：</translation>
    </message>
    <message id="string.129">
        <source>A password change is recorded without the password, so it cannot be undone.</source>
        <extracomment>Warning after Undo on a password change in the history window</extracomment>
        <translation>密码更改的记录中不含密码，因此无法撤销。</translation>
    </message>
    <message id="string.170">
        <source>Subnet Mask</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv4 subnet mask)</extracomment>
        <translation>子网掩码</translation>
    </message>
    <message id="string.171">
        <source>Default Gateway</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv4 or IPv6 gateway)</extracomment>
        <translation>默认网关</translation>
    </message>
    <message id="string.172">
        <source>Prefix Length</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv6 prefix length)</extracomment>
        <translation>前缀长度</translation>
    </message>
    <message id="string.173">
        <source>%1: %2</source>
        <extracomment>A setting of one part of the printer in the plan dialog and the history window: %1 the part (IPv4, IPv6), %2 the setting; only the order and the separator are the language&apos;s</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message id="string.174">
        <source>Factory Reset</source>
        <extracomment>History window: the entry was a reset of the network settings to the factory defaults</extracomment>
        <translation>恢复出厂设置</translation>
    </message>
    <message id="menu.117.apply_table">
        <source>&amp;Apply Table...</source>
        <translation>应用表格(&amp;A)...</translation>
    </message>
    <message id="menu.117.change_history">
        <source>&amp;History...</source>
        <translation>历史记录(&amp;H)...</translation>
    </message>
    <message id="template.152.title">
        <source>Apply Table</source>
        <translation>应用表格</translation>
    </message>
    <message id="template.152.apply">
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message id="template.152.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="template.152.close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="template.153.title">
        <source>Change History</source>
        <translation>更改历史记录</translation>
    </message>
    <message id="template.153.undo">
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message id="template.153.close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
