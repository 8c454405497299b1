<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="string.1">
        <source>Ready</source>
        <extracomment>Status column: the printer answered at its address</extracomment>
        <translation>Pronta</translation>
    </message>
    <message id="string.2">
        <source>Automatic</source>
        <extracomment>Address method column: an automatic method (BOOTP, RARP or DHCP) is on</extracomment>
        <translation>Automatico</translation>
    </message>
    <message id="string.3">
        <source>No answer</source>
        <extracomment>Status column: the printer did not answer</extracomment>
        <translation>Nessuna risposta</translation>
    </message>
    <message id="string.4">
        <source>Address in use</source>
        <extracomment>Status column: another device uses the same address</extracomment>
        <translation>Indirizzo già in uso</translation>
    </message>
    <message id="string.5">
        <source>Changed</source>
        <extracomment>Status column: settings were written or reset from this program since the last search</extracomment>
        <translation>Modificata</translation>
    </message>
    <message id="string.6">
        <source>MAC Address</source>
        <extracomment>List column header</extracomment>
        <translation>Indirizzo MAC</translation>
    </message>
    <message id="string.7">
        <source>Product Name</source>
        <extracomment>List column header</extracomment>
        <translation>Nome prodotto</translation>
    </message>
    <message id="string.8">
        <source>Status</source>
        <extracomment>List column header</extracomment>
        <translation>Stato</translation>
    </message>
    <message id="string.9">
        <source>IP Address</source>
        <extracomment>List column header</extracomment>
        <translation>Indirizzo IP</translation>
    </message>
    <message id="string.11">
        <source>Fixed</source>
        <extracomment>Address method column: fixed address</extracomment>
        <translation>Fisso</translation>
    </message>
    <message id="string.12">
        <source>Method</source>
        <extracomment>List column header</extracomment>
        <translation>Metodo</translation>
    </message>
    <message id="string.13">
        <source>Searching for printers...</source>
        <extracomment>Status bar text while a search runs</extracomment>
        <translation>Ricerca delle stampanti in corso...</translation>
    </message>
    <message id="string.14" numerus="yes">
        <source>%n printer(s) found</source>
        <extracomment>Status bar text after a search; %n is the number of printers shown</extracomment>
        <translation>
            <numerusform>%n stampante trovata</numerusform>
            <numerusform>%n stampanti trovate</numerusform>
        </translation>
    </message>
    <message id="string.15">
        <source>The operation has completed.</source>
        <extracomment>Information message</extracomment>
        <translation>L'operazione è stata completata.</translation>
    </message>
    <message id="string.16">
        <source>Reset the network settings of the selected printer to the factory defaults?</source>
        <extracomment>Question before a factory reset (Yes/No)</extracomment>
        <translation>Ripristinare le impostazioni di rete predefinite di fabbrica della stampante selezionata?</translation>
    </message>
    <message id="string.17">
        <source>The printer refused the settings (status 4098).</source>
        <extracomment>Warning: the printer reported status 4098 for a settings write</extracomment>
        <translation>La stampante ha rifiutato le impostazioni (stato 4098).</translation>
    </message>
    <message id="string.18">
        <source>The printer refused the settings (status 4097).</source>
        <extracomment>Warning: the printer reported status 4097 for a settings write</extracomment>
        <translation>La stampante ha rifiutato le impostazioni (stato 4097).</translation>
    </message>
    <message id="string.19">
        <source>The printer refused the settings (status 4100).</source>
        <extracomment>Warning: the printer reported status 4100 for a settings write</extracomment>
        <translation>La stampante ha rifiutato le impostazioni (stato 4100).</translation>
    </message>
    <message id="string.23">
        <source>No usable network connection was found. Connect this computer to the network and start the program again.</source>
        <extracomment>Start-up error</extracomment>
        <translation>Non è stata trovata alcuna connessione di rete utilizzabile. Collegare il computer alla rete e avviare di nuovo il programma.</translation>
    </message>
    <message id="string.24">
        <source>Warning</source>
        <extracomment>Caption of every warning</extracomment>
        <translation>Avviso</translation>
    </message>
    <message id="string.25">
        <source>Information</source>
        <extracomment>Caption of information and confirmation boxes</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message id="string.26">
        <source>The settings could not be written to the printer.</source>
        <extracomment>Warning</extracomment>
        <translation>Impossibile scrivere le impostazioni nella stampante.</translation>
    </message>
    <message id="string.27">
        <source>Off</source>
        <extracomment>AppleTalk page list entry</extracomment>
        <translation>Disattivato</translation>
    </message>
    <message id="string.28">
        <source>On</source>
        <extracomment>AppleTalk page list entry</extracomment>
        <translation>Attivato</translation>
    </message>
    <message id="string.30">
        <source>An address is not valid.</source>
        <extracomment>Warning</extracomment>
        <translation>Un indirizzo non è valido.</translation>
    </message>
    <message id="string.38">
        <source>A password may hold only the digits 0 to 9.</source>
        <extracomment>Warning</extracomment>
        <translation>Una password può contenere solo le cifre da 0 a 9.</translation>
    </message>
    <message id="string.40">
        <source>The new address is already used by another device.</source>
        <extracomment>Warning</extracomment>
        <translation>Il nuovo indirizzo è già utilizzato da un altro dispositivo.</translation>
    </message>
    <message id="string.41">
        <source>Nothing was changed.</source>
        <extracomment>Warning</extracomment>
        <translation>Non è stato modificato nulla.</translation>
    </message>
    <message id="string.42">
        <source>The printer does not answer.</source>
        <extracomment>Warning</extracomment>
        <translation>La stampante non risponde.</translation>
    </message>
    <message id="string.44">
        <source>Device Name</source>
        <extracomment>List column header</extracomment>
        <translation>Nome dispositivo</translation>
    </message>
    <message id="string.45">
        <source>Location</source>
        <extracomment>List column header</extracomment>
        <translation>Posizione</translation>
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
        <translation>Rete</translation>
    </message>
    <message id="string.49">
        <source>IPv6 Enabled</source>
        <extracomment>List column header, IPv6 list only</extracomment>
        <translation>IPv6 attivato</translation>
    </message>
    <message id="string.50">
        <source>Yes</source>
        <extracomment>IPv6 enabled column</extracomment>
        <translation>Sì</translation>
    </message>
    <message id="string.51">
        <source>No</source>
        <extracomment>IPv6 enabled column</extracomment>
        <translation>No</translation>
    </message>
    <message id="string.52">
        <source>Automatic addressing is selected, but no method is ticked.</source>
        <extracomment>Warning</extracomment>
        <translation>È selezionato l'indirizzamento automatico, ma non è spuntato alcun metodo.</translation>
    </message>
    <message id="string.53">
        <source>Searching</source>
        <extracomment>Caption of the search progress dialog</extracomment>
        <translation>Ricerca in corso</translation>
    </message>
    <message id="string.54">
        <source>Writing Settings</source>
        <extracomment>Caption of the settings progress dialog</extracomment>
        <translation>Scrittura delle impostazioni</translation>
    </message>
    <message id="string.56">
        <source>Multicast</source>
        <extracomment>Tab label of the search settings dialog</extracomment>
        <translation>Multicast</translation>
    </message>
    <message id="string.86">
        <source>Addresses</source>
        <extracomment>Tab label of the search settings dialog: the addresses every search also asks directly</extracomment>
        <translation>Indirizzi</translation>
    </message>
    <message id="string.87">
        <source>Type an IPv4 or IPv6 address, or an IPv4 prefix such as 198.18.4.0/22.</source>
        <extracomment>Addresses page of the search settings: the typed text is no address or prefix</extracomment>
        <translation>Digitare un indirizzo IPv4 o IPv6, oppure un prefisso IPv4 come 198.18.4.0/22.</translation>
    </message>
    <message id="string.88">
        <source>A prefix may stand for at most 4096 addresses (/20 or longer).</source>
        <extracomment>Addresses page of the search settings: the typed prefix stands for too many addresses</extracomment>
        <translation>Un prefisso può comprendere al massimo 4096 indirizzi (/20 o più lungo).</translation>
    </message>
    <message id="string.89">
        <source>The list would stand for more than 16384 addresses; remove some or use smaller prefixes.</source>
        <extracomment>Addresses page of the search settings: the list would stand for more addresses than one search asks</extracomment>
        <translation>L'elenco comprenderebbe più di 16384 indirizzi; rimuoverne alcuni o usare prefissi più piccoli.</translation>
    </message>
    <message id="string.90">
        <source>This address is already in the list.</source>
        <extracomment>Addresses page of the search settings: the typed address is listed already</extracomment>
        <translation>Questo indirizzo è già nell'elenco.</translation>
    </message>
    <message id="string.105">
        <source>A prefix length is a whole number from 0 to 128.</source>
        <extracomment>IPv6 page: a prefix length that is not a number from 0 to 128</extracomment>
        <translation>La lunghezza del prefisso è un numero intero da 0 a 128.</translation>
    </message>
    <message id="string.106">
        <source>A device name or location may not hold control characters or bytes that are not valid text.</source>
        <extracomment>Protocol settings: a device name or location with control characters or invalid text</extracomment>
        <translation>Il nome del dispositivo o la posizione non possono contenere caratteri di controllo né byte di testo non validi.</translation>
    </message>
    <message id="string.107">
        <source>A device name or location may be at most 32 bytes long; a character beyond the basic Latin letters takes 2 to 4 bytes.</source>
        <extracomment>Protocol settings: a device name or location longer than its 32-byte field</extracomment>
        <translation>Il nome del dispositivo o la posizione possono essere lunghi al massimo 32 byte; un carattere al di fuori delle lettere latine di base occupa da 2 a 4 byte.</translation>
    </message>
    <message id="string.140">
        <source>Value refused:</source>
        <extracomment>Protocol settings, below the reason a value is refused; the value as typed follows on the next line</extracomment>
        <translation>Valore rifiutato:</translation>
    </message>
    <message id="string.108">
        <source>A value in the settings file is not written as it should be:</source>
        <extracomment>Status bar after a search: a value of the settings file is malformed; the file, section and key follow</extracomment>
        <translation>Un valore nel file delle impostazioni non è scritto correttamente:</translation>
    </message>
    <message id="string.131">
        <source>The search heard more printers than it can list (8192 for one search method) and left the others out, so some printers may be missing from the list. So many answers can also mean that a host on the network answers for printers that do not exist.</source>
        <extracomment>Warning after a search in which a search method heard more printers than its list keeps: printers may be missing</extracomment>
        <translation>La ricerca ha sentito più stampanti di quante ne possa elencare (8192 per metodo di ricerca) e ha tralasciato le altre, quindi alcune stampanti potrebbero mancare dall&apos;elenco. Così tante risposte possono anche indicare che un host della rete risponde per stampanti che non esistono.</translation>
    </message>
    <message id="string.109">
        <source>This address names no printer: loopback, this computer, multicast or broadcast, 0.0.0.0/8, a network&apos;s own or broadcast address, or a link-local address without its interface (fe80::1%eth0).</source>
        <extracomment>Addresses page of the search settings: the typed address can be no printer's</extracomment>
        <translation>Questo indirizzo non indica alcuna stampante: loopback, questo computer, multicast o broadcast, 0.0.0.0/8, l&apos;indirizzo di rete o di broadcast di una rete, o un indirizzo link-local senza la sua interfaccia (fe80::1%eth0).</translation>
    </message>
    <message id="string.135">
        <source>Or leave the firewall closed: enter the printers&apos; addresses or networks on the Addresses page of Search Settings (File menu), and every search asks them directly.</source>
        <extracomment>Firewall warning after a search that heard nothing: the way that opens nothing, below the commands</extracomment>
        <translation>Oppure lasciate chiuso il firewall: inserite gli indirizzi o le reti delle stampanti nella pagina Indirizzi delle Impostazioni di ricerca (menu File) e ogni ricerca le interrogherà direttamente.</translation>
    </message>
    <message id="string.91">
        <source>Searching…</source>
        <extracomment>List status of a printer a running search has heard but not yet checked</extracomment>
        <translation>Ricerca…</translation>
    </message>
    <message id="string.92" numerus="yes">
        <source>%n printer(s) heard so far</source>
        <extracomment>Search dialog: how many printers the running search has heard so far</extracomment>
        <translation>
            <numerusform>%n stampante rilevata finora</numerusform>
            <numerusform>%n stampanti rilevate finora</numerusform>
        </translation>
    </message>
    <message id="string.67">
        <source>The password is wrong, or the password could not be changed.</source>
        <extracomment>Warning</extracomment>
        <translation>La password è errata oppure non è stato possibile cambiarla.</translation>
    </message>
    <message id="string.71">
        <source>The password is wrong.</source>
        <extracomment>Warning</extracomment>
        <translation>La password è errata.</translation>
    </message>
    <message id="string.72">
        <source>Protocol Settings...</source>
        <extracomment>Context menu item</extracomment>
        <translation>Impostazioni dei protocolli...</translation>
    </message>
    <message id="string.73">
        <source>Change Password...</source>
        <extracomment>Context menu item</extracomment>
        <translation>Cambia password...</translation>
    </message>
    <message id="string.74">
        <source>Open Web Page</source>
        <extracomment>Context menu item</extracomment>
        <translation>Apri pagina web</translation>
    </message>
    <message id="string.75">
        <source>The IPv6 network cannot be reached.</source>
        <extracomment>Warning (code 1231)</extracomment>
        <translation>La rete IPv6 non è raggiungibile.</translation>
    </message>
    <message id="string.76">
        <source>The settings of this printer could not be read. The dialog shows default values.</source>
        <extracomment>Warning before protocol settings of a printer whose settings could not be read</extracomment>
        <translation>Non è stato possibile leggere le impostazioni di questa stampante. La finestra di dialogo mostra i valori predefiniti.</translation>
    </message>
    <message id="string.100">
        <source>The program could not start its component layer.</source>
        <extracomment>Start-up error</extracomment>
        <translation>Il programma non è riuscito ad avviare il proprio livello dei componenti.</translation>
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
        <translation>Indirizzo fisso</translation>
    </message>
    <message id="string.128">
        <source>Automatic</source>
        <extracomment>IPv4 page: addressing</extracomment>
        <translation>Automatico</translation>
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
        <translation>Disattivato</translation>
    </message>
    <message id="string.153">
        <source>Automatic</source>
        <extracomment>NetWare frame type list (record bit 16)</extracomment>
        <translation>Automatico</translation>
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
        <translation>Configurazione di rete Zelvantic</translation>
    </message>
    <message id="platform.yes">
        <source>&amp;Yes</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>&amp;Sì</translation>
    </message>
    <message id="platform.no">
        <source>&amp;No</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>&amp;No</translation>
    </message>
    <message id="string.58">
        <source>Zelvantic Network Setup Help</source>
        <extracomment>Caption of the help window</extracomment>
        <translation>Guida di Configurazione di rete Zelvantic</translation>
    </message>
    <message id="string.59">
        <source>The help file could not be found:</source>
        <extracomment>Shown inside the help window when the help file is missing; the file's path follows on the next line</extracomment>
        <translation>Impossibile trovare il file della guida:</translation>
    </message>
    <message id="string.80">
        <source>This address is not that printer: another device answers there. Search again; nothing was changed.</source>
        <extracomment>Warning: the device answering at the printer's address is another one; nothing was sent to it</extracomment>
        <translation>A questo indirizzo non risponde la stampante, ma un altro dispositivo. Ripetere la ricerca; non è stato modificato nulla.</translation>
    </message>
    <message id="string.81">
        <source>You may not send an ICMP echo (ping) from this computer, so whether the new address is free cannot be checked; nothing was changed. Ask the administrator to include your group in net.ipv4.ping_group_range.</source>
        <extracomment>Warning: no ICMP echo may be sent (ping sockets and raw sockets refused), so a new address cannot be checked; nothing was written</extracomment>
        <translation>Non è consentito inviare un echo ICMP (ping) da questo computer, quindi non è possibile verificare se il nuovo indirizzo è libero; non è stato modificato nulla. Chiedere all'amministratore di includere il proprio gruppo in net.ipv4.ping_group_range.</translation>
    </message>
    <message id="string.82">
        <source>No printer answered the search on any network interface, and a firewall is active on this computer: it most likely drops the printers&apos; replies to the search&apos;s broadcasts and multicasts. To let them in, run one of these commands as root, then search again. Help explains the rules and what they open.</source>
        <extracomment>Warning after a search that heard no reply at all, when a firewall was seen active on this computer; the commands that open it follow on lines of their own</extracomment>
        <translation>Nessuna stampante ha risposto alla ricerca su alcuna interfaccia di rete, e su questo computer è attivo un firewall: con ogni probabilità scarta le risposte delle stampanti ai broadcast e ai multicast della ricerca. Per lasciarle passare, eseguire come root uno di questi comandi, quindi ripetere la ricerca. La guida spiega le regole e che cosa aprono.</translation>
    </message>
    <message id="string.83">
        <source>No printer answered the search on any network interface. A firewall on this computer may be dropping the printers&apos; replies to the search&apos;s broadcasts and multicasts. If one is active, run one of these commands as root to let them in, then search again. Help explains the rules and what they open.</source>
        <extracomment>Warning after a search that heard no reply at all, when the program cannot tell whether a firewall is active; the commands that open it follow on lines of their own</extracomment>
        <translation>Nessuna stampante ha risposto alla ricerca su alcuna interfaccia di rete. Un firewall su questo computer potrebbe scartare le risposte delle stampanti ai broadcast e ai multicast della ricerca. Se è attivo, eseguire come root uno di questi comandi per lasciarle passare, quindi ripetere la ricerca. La guida spiega le regole e che cosa aprono.</translation>
    </message>
    <message id="string.85">
        <source>The search stopped asking printers after its limit of requests. Some printers may be missing from the list or shown without their addresses checked.</source>
        <extracomment>Warning after a search that reached its limit of requests: some printers were not asked or not checked</extracomment>
        <translation>La ricerca ha smesso di interrogare le stampanti dopo il limite di richieste. Alcune stampanti potrebbero mancare dall'elenco o comparire senza che i loro indirizzi siano stati verificati.</translation>
    </message>
    <message id="string.84">
        <source>The library settings file qolmal.ini cannot be read by this user, so the printers&apos; factory communities are used and printers set up with other communities will not answer. Ask the administrator to add you to the group qolmax, then log in again.</source>
        <extracomment>Warning at start: qolmal.ini exists but this user may not read it, so the printers&apos; default SNMP communities apply</extracomment>
        <translation>Questo utente non può leggere il file di impostazioni della libreria qolmal.ini, quindi vengono usate le community di fabbrica delle stampanti e le stampanti configurate con altre community non risponderanno. Chiedere all&apos;amministratore di aggiungere l&apos;utente al gruppo qolmax, quindi accedere di nuovo.</translation>
    </message>
    <message id="menu.117.file">
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message id="menu.117.printer">
        <source>&amp;Printer</source>
        <translation>&amp;Stampante</translation>
    </message>
    <message id="menu.117.help">
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message id="menu.117.search_again">
        <source>&amp;Search Again</source>
        <translation>&amp;Ripeti ricerca</translation>
    </message>
    <message id="menu.117.search_settings">
        <source>Search Se&amp;ttings...</source>
        <translation>&amp;Impostazioni di ricerca...</translation>
    </message>
    <message id="menu.117.exit">
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message id="menu.117.export_list">
        <source>&amp;Export List...</source>
        <translation>Es&amp;porta elenco...</translation>
    </message>
    <message id="menu.117.protocol_settings">
        <source>&amp;Protocol Settings...</source>
        <translation>Impostazioni dei &amp;protocolli...</translation>
    </message>
    <message id="menu.117.factory_reset">
        <source>&amp;Factory Reset</source>
        <translation>Ripristina impostazioni di &amp;fabbrica</translation>
    </message>
    <message id="menu.117.change_password">
        <source>&amp;Change Password...</source>
        <translation>Cambia pa&amp;ssword...</translation>
    </message>
    <message id="menu.117.web_page">
        <source>Open &amp;Web Page</source>
        <translation>Apri pagina &amp;web</translation>
    </message>
    <message id="menu.117.about">
        <source>&amp;About...</source>
        <translation>&amp;Informazioni su...</translation>
    </message>
    <message id="template.128.title">
        <source>About Zelvantic Network Setup</source>
        <translation>Informazioni su Configurazione di rete Zelvantic</translation>
    </message>
    <message id="template.128.product">
        <source>Zelvantic Network Setup</source>
        <translation>Configurazione di rete Zelvantic</translation>
    </message>
    <message id="template.128.version_label">
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message id="template.128.copy_year_label">
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message id="platform.ok">
        <source>OK</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>OK</translation>
    </message>
    <message id="template.138.explanation">
        <source>These settings apply to the multicast part of the search (SLP). They take effect at the next Search Again.</source>
        <translation>Queste impostazioni valgono per la parte multicast della ricerca (SLP). Hanno effetto alla prossima ricerca.</translation>
    </message>
    <message id="template.138.hops_label">
        <source>&amp;Hops (routers a request may pass):</source>
        <translation>&amp;Hop (router che una richiesta può attraversare):</translation>
    </message>
    <message id="template.138.wait_label">
        <source>&amp;Wait for each reply (seconds):</source>
        <translation>&amp;Attesa per ogni risposta (secondi):</translation>
    </message>
    <message id="template.139.explanation">
        <source>Printers behind a router do not hear the search's broadcasts. Every search also asks these addresses directly: IPv4 or IPv6 addresses, or IPv4 prefixes of at most 4096 addresses (such as 198.18.4.0/22).</source>
        <translation>Le stampanti dietro un router non ricevono i broadcast della ricerca. Ogni ricerca interroga anche direttamente questi indirizzi: indirizzi IPv4 o IPv6, oppure prefissi IPv4 di al massimo 4096 indirizzi (ad esempio 198.18.4.0/22).</translation>
    </message>
    <message id="template.139.address_label">
        <source>Add&amp;ress or prefix:</source>
        <translation>Indi&amp;rizzo o prefisso:</translation>
    </message>
    <message id="template.139.add">
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message id="template.139.remove">
        <source>Re&amp;move</source>
        <translation>Ri&amp;muovi</translation>
    </message>
    <message id="template.139.help">
        <source>&amp;Help</source>
        <translation>G&amp;uida</translation>
    </message>
    <message id="template.141.title">
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message id="template.141.prompt">
        <source>A password consists of up to 7 digits (0 to 9).</source>
        <translation>Una password è composta da un massimo di 7 cifre (da 0 a 9).</translation>
    </message>
    <message id="template.141.current_label">
        <source>&amp;Current password:</source>
        <translation>Password &amp;attuale:</translation>
    </message>
    <message id="template.141.new_label">
        <source>&amp;New password:</source>
        <translation>&amp;Nuova password:</translation>
    </message>
    <message id="template.141.again_label">
        <source>Con&amp;firm new password:</source>
        <translation>&amp;Conferma nuova password:</translation>
    </message>
    <message id="platform.cancel">
        <source>Cancel</source>
        <extracomment>Standard cancel button of dialogs</extracomment>
        <translation>Annulla</translation>
    </message>
    <message id="platform.help">
        <source>&amp;Help</source>
        <extracomment>Standard help button of message boxes</extracomment>
        <translation>&amp;Guida</translation>
    </message>
    <message id="template.142.title">
        <source>Device Password</source>
        <translation>Password del dispositivo</translation>
    </message>
    <message id="template.142.prompt">
        <source>This printer is protected by a password. Enter the password of the printer:</source>
        <translation>Questa stampante è protetta da password. Immettere la password della stampante:</translation>
    </message>
    <message id="template.142.password_label">
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message id="template.143.protocol_label">
        <source>Protocol:</source>
        <translation>Protocollo:</translation>
    </message>
    <message id="template.143.addressing_label">
        <source>&amp;Get the IP address:</source>
        <translation>&amp;Ottieni l'indirizzo IP:</translation>
    </message>
    <message id="template.143.methods">
        <source>Automatic addressing by</source>
        <translation>Indirizzamento automatico tramite</translation>
    </message>
    <message id="template.143.address_label">
        <source>&amp;IP address:</source>
        <translation>Indirizzo &amp;IP:</translation>
    </message>
    <message id="template.143.mask_label">
        <source>&amp;Subnet mask:</source>
        <translation>Subnet &amp;mask:</translation>
    </message>
    <message id="template.143.gateway_label">
        <source>Default gate&amp;way:</source>
        <translation>&amp;Gateway predefinito:</translation>
    </message>
    <message id="template.144.ipv6_group">
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message id="template.144.ipv6_on">
        <source>&amp;Enable</source>
        <translation>&amp;Attiva</translation>
    </message>
    <message id="template.144.ipv6_off">
        <source>&amp;Disable</source>
        <translation>&amp;Disattiva</translation>
    </message>
    <message id="template.144.stateless_group">
        <source>Stateless addresses</source>
        <translation>Indirizzi stateless</translation>
    </message>
    <message id="template.144.stateless_on">
        <source>Use stateless addresses</source>
        <translation>Usa indirizzi stateless</translation>
    </message>
    <message id="template.144.stateless_off">
        <source>Do not use</source>
        <translation>Non usare</translation>
    </message>
    <message id="template.144.manual_group">
        <source>Manual address</source>
        <translation>Indirizzo manuale</translation>
    </message>
    <message id="template.144.manual_on">
        <source>Use a &amp;manual address</source>
        <translation>Usa un indirizzo &amp;manuale</translation>
    </message>
    <message id="template.144.manual_off">
        <source>Do not use</source>
        <translation>Non usare</translation>
    </message>
    <message id="template.144.manual_address_label">
        <source>&amp;Address:</source>
        <translation>Ind&amp;irizzo:</translation>
    </message>
    <message id="template.144.manual_prefix_label">
        <source>&amp;Prefix length:</source>
        <translation>Lunghezza &amp;prefisso:</translation>
    </message>
    <message id="template.144.gateway_label">
        <source>&amp;Gateway:</source>
        <translation>&amp;Gateway:</translation>
    </message>
    <message id="template.144.gateway_prefix_label">
        <source>P&amp;refix length:</source>
        <translation>Lunghezza p&amp;refisso:</translation>
    </message>
    <message id="template.144.dhcpv6_group">
        <source>DHCPv6</source>
        <translation>DHCPv6</translation>
    </message>
    <message id="template.144.dhcpv6_on">
        <source>Use DHCP&amp;v6</source>
        <translation>Usa DHCP&amp;v6</translation>
    </message>
    <message id="template.144.dhcpv6_off">
        <source>Do not use</source>
        <translation>Non usare</translation>
    </message>
    <message id="template.144.dhcpv6_address_label">
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message id="template.144.link_local_label">
        <source>Link-local address:</source>
        <translation>Indirizzo link-local:</translation>
    </message>
    <message id="template.145.frame_type_label">
        <source>&amp;Frame type:</source>
        <translation>Tipo di &amp;frame:</translation>
    </message>
    <message id="template.147.title">
        <source>Protocol Settings</source>
        <translation>Impostazioni dei protocolli</translation>
    </message>
    <message id="template.147.name_label">
        <source>Device &amp;name:</source>
        <translation>&amp;Nome dispositivo:</translation>
    </message>
    <message id="template.147.location_label">
        <source>&amp;Location:</source>
        <translation>Posi&amp;zione:</translation>
    </message>
    <message id="template.147.help">
        <source>&amp;Help</source>
        <translation>G&amp;uida</translation>
    </message>
    <message id="template.148.title">
        <source>Search Settings</source>
        <translation>Impostazioni di ricerca</translation>
    </message>
    <message id="template.148.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="template.149.title">
        <source>Searching</source>
        <translation>Ricerca in corso</translation>
    </message>
    <message id="template.149.explanation">
        <source>Searching the network for printers. This takes about 20 seconds.</source>
        <translation>Ricerca delle stampanti nella rete. Richiede circa 20 secondi.</translation>
    </message>
    <message id="template.149.hide">
        <source>&amp;Hide</source>
        <translation>&amp;Nascondi</translation>
    </message>
    <message id="template.150.title">
        <source>Writing Settings</source>
        <translation>Scrittura delle impostazioni</translation>
    </message>
    <message id="template.150.explanation">
        <source>Sending the settings to the printer...</source>
        <translation>Invio delle impostazioni alla stampante...</translation>
    </message>
    <message id="template.151.title">
        <source>Please Wait</source>
        <translation>Attendere</translation>
    </message>
    <message id="template.151.explanation">
        <source>Contacting the printer...</source>
        <translation>Connessione alla stampante...</translation>
    </message>
    <message id="string.93" numerus="yes">
        <source>%1 of %n printer(s)</source>
        <extracomment>Status bar text while the filter field over the list is set; %1 is the number of printers the filter shows, %n the number of printers found</extracomment>
        <translation>
            <numerusform>%1 di %n stampante</numerusform>
            <numerusform>%1 di %n stampanti</numerusform>
        </translation>
    </message>
    <message id="string.94">
        <source>Filter by device name, product name, location, address or MAC (Ctrl+F)</source>
        <extracomment>Hint in the empty filter field above the printer list; each word typed must match one of these columns</extracomment>
        <translation>Filtra per nome dispositivo, nome prodotto, posizione, indirizzo o MAC (Ctrl+F)</translation>
    </message>
    <message id="string.95">
        <source>Export List</source>
        <extracomment>Caption of the file dialog of File &gt; Export List</extracomment>
        <translation>Esporta elenco</translation>
    </message>
    <message id="string.96">
        <source>CSV table</source>
        <extracomment>File type in the export&apos;s file dialog (comma-separated values for spreadsheets)</extracomment>
        <translation>Tabella CSV</translation>
    </message>
    <message id="string.97">
        <source>JSON document</source>
        <extracomment>File type in the export&apos;s file dialog</extracomment>
        <translation>Documento JSON</translation>
    </message>
    <message id="string.98">
        <source>The list could not be written there: the folder may be read-only or the disk full. No file was left under that name; choose another folder or make room, then export again.</source>
        <extracomment>Warning: the exported list could not be written (read-only folder, full disk); no file was left under the chosen name</extracomment>
        <translation>Impossibile scrivere l&apos;elenco in quella posizione: la cartella potrebbe essere di sola lettura o il disco pieno. Non è rimasto alcun file con quel nome; scegliere un&apos;altra cartella o liberare spazio, quindi esportare di nuovo.</translation>
    </message>
    <message id="string.99">
        <source>File name:</source>
        <extracomment>Label of the file name field in the export&apos;s file dialog</extracomment>
        <translation>Nome file:</translation>
    </message>
    <message id="string.101">
        <source>Look in:</source>
        <extracomment>Label of the folder chooser in the export&apos;s file dialog</extracomment>
        <translation>Cerca in:</translation>
    </message>
    <message id="string.102">
        <source>File type:</source>
        <extracomment>Label of the file type chooser in the export&apos;s file dialog</extracomment>
        <translation>Tipo file:</translation>
    </message>
    <message id="string.103">
        <source>Export</source>
        <extracomment>Accept button of the export&apos;s file dialog</extracomment>
        <translation>Esporta</translation>
    </message>
    <message id="string.104">
        <source>A file of that name already exists. Replace it?</source>
        <extracomment>Question (Yes/No) when the file chosen for the exported list exists already</extracomment>
        <translation>Esiste già un file con questo nome. Sostituirlo?</translation>
    </message>
    <message id="string.110">
        <source>Apply Table</source>
        <extracomment>Caption of the file dialog of File &gt; Apply Table, and its accept button</extracomment>
        <translation>Applica tabella</translation>
    </message>
    <message id="string.111">
        <source>Printer</source>
        <extracomment>Column of the plan dialog: the printer (MAC and model)</extracomment>
        <translation>Stampante</translation>
    </message>
    <message id="string.112">
        <source>Setting</source>
        <extracomment>Column of the plan dialog: the setting a row changes</extracomment>
        <translation>Impostazione</translation>
    </message>
    <message id="string.113">
        <source>Change</source>
        <extracomment>Column of the plan dialog (now → new) and of the history window (each setting before → after)</extracomment>
        <translation>Modifica</translation>
    </message>
    <message id="string.114">
        <source>Outcome</source>
        <extracomment>Column of the plan dialog and of the history window: how the write ended</extracomment>
        <translation>Esito</translation>
    </message>
    <message id="string.115">
        <source>To write</source>
        <extracomment>Plan dialog: the printer will be written</extracomment>
        <translation>Da scrivere</translation>
    </message>
    <message id="string.116">
        <source>Unchanged</source>
        <extracomment>Plan dialog: the printer already holds every value of its row</extracomment>
        <translation>Invariata</translation>
    </message>
    <message id="string.117">
        <source>Skipped</source>
        <extracomment>Plan dialog and summary: the printer is not written (not found, marked as a conflict, another model, settings unreadable; the tooltip says which)</extracomment>
        <translation>Saltata</translation>
    </message>
    <message id="string.118">
        <source>Written</source>
        <extracomment>Outcome: the printer took the new settings</extracomment>
        <translation>Scritto</translation>
    </message>
    <message id="string.119">
        <source>Failed</source>
        <extracomment>Summary after the writes: printers whose write failed</extracomment>
        <translation>Non riuscita</translation>
    </message>
    <message id="string.121">
        <source>Its password differs; skipped</source>
        <extracomment>Outcome: the password typed once is not this printer&apos;s (or none was typed)</extracomment>
        <translation>La password è diversa; saltata</translation>
    </message>
    <message id="string.122">
        <source>Not started</source>
        <extracomment>Outcome: the writes were stopped (or refused) before this printer</extracomment>
        <translation>Non avviato</translation>
    </message>
    <message id="string.123">
        <source>Time</source>
        <extracomment>Column of the history window: when the change was made (UTC)</extracomment>
        <translation>Ora</translation>
    </message>
    <message id="string.124">
        <source>The table cannot be applied, so nothing was written:</source>
        <extracomment>Warning; the lines of the table at fault follow, one a line</extracomment>
        <translation>Impossibile applicare la tabella, quindi non è stato scritto nulla:</translation>
    </message>
    <message id="string.125">
        <source>The journal of changes cannot be written, so nothing was changed:</source>
        <extracomment>Warning before a write; why the journal file cannot be written follows</extracomment>
        <translation>Impossibile scrivere il registro delle modifiche, quindi non è stato modificato nulla:</translation>
    </message>
    <message id="string.129">
        <source>A password change is recorded without the password, so it cannot be undone.</source>
        <extracomment>Warning after Undo on a password change in the history window</extracomment>
        <translation>Una modifica della password viene registrata senza la password, quindi non può essere annullata.</translation>
    </message>
    <message id="string.170">
        <source>Subnet Mask</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv4 subnet mask)</extracomment>
        <translation>Subnet mask</translation>
    </message>
    <message id="string.171">
        <source>Default Gateway</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv4 or IPv6 gateway)</extracomment>
        <translation>Gateway predefinito</translation>
    </message>
    <message id="string.172">
        <source>Prefix Length</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv6 prefix length)</extracomment>
        <translation>Lunghezza prefisso</translation>
    </message>
    <message id="string.173">
        <source>%1: %2</source>
        <extracomment>A setting of one part of the printer in the plan dialog and the history window: %1 the part (IPv4, IPv6), %2 the setting; only the order and the separator are the language&apos;s</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message id="string.174">
        <source>Factory Reset</source>
        <extracomment>History window: the entry was a reset of the network settings to the factory defaults</extracomment>
        <translation>Ripristino delle impostazioni di fabbrica</translation>
    </message>
    <message id="menu.117.apply_table">
        <source>&amp;Apply Table...</source>
        <translation>Applica &amp;tabella...</translation>
    </message>
    <message id="menu.117.change_history">
        <source>&amp;History...</source>
        <translation>&amp;Cronologia...</translation>
    </message>
    <message id="template.152.title">
        <source>Apply Table</source>
        <translation>Applica tabella</translation>
    </message>
    <message id="template.152.apply">
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message id="template.152.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="template.152.close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="template.153.title">
        <source>Change History</source>
        <translation>Cronologia delle modifiche</translation>
    </message>
    <message id="template.153.undo">
        <source>&amp;Undo</source>
        <translation>&amp;Annulla modifica</translation>
    </message>
    <message id="template.153.close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
