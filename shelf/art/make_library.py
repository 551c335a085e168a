# Writes content/shelf/library.xml, the host's asset library: python3 shelf/art/make_library.py content/shelf/library.xml
def rr(x, y, w, h, r=6):
    f = lambda v: ('%.2f' % v).rstrip('0').rstrip('.')
    return (f"M{f(x+r)} {f(y)} H{f(x+w-r)} Q{f(x+w)} {f(y)} {f(x+w)} {f(y+r)} V{f(y+h-r)} "
            f"Q{f(x+w)} {f(y+h)} {f(x+w-r)} {f(y+h)} H{f(x+r)} Q{f(x)} {f(y+h)} {f(x)} {f(y+h-r)} "
            f"V{f(y+r)} Q{f(x)} {f(y)} {f(x+r)} {f(y)} Z")
def rect(x, y, w, h):
    return f"M{x} {y} H{x+w} V{y+h} H{x} Z"
ACC = "#2F6FB3"; TXT = "#1F2933"; SEC = "#52606D"; LINE = "#CBD2D9"; BG = "#F4F6F8"; DARK = "#1F2933"
FONT = "Noto Sans"
WL, WR = -448, 1472  # parts that never move cover a 21:9 screen (m up to 384) with room to spare
out = []
w = out.append
w('<?xml version="1.0" encoding="UTF-8"?>')
w('<!-- The shelf host\'s own art: the main document, the host kestrovacore and its parts, the grid')
w('     button and the filter boxes. Drawn on the 1024 x 768 design area; parts the host never moves')
w('     reach into the widened strips far enough for a 21:9 screen. -->')
w('<library>')
# --- main document ---
w(f'''  <!-- The shelf background: header band and three shelf boards under the grid rows. Its grid keeps
       the 16-point edges and stretches the rest when the host widens it. -->
  <symbol name="mainbacksymbol" scale9="16 80 992 600">
    <frame>
      <shape>
        <path d="{rect(0,0,1024,768)}" fill="{BG}"/>
        <path d="{rect(0,0,1024,72)}" fill="#FFFFFF"/>
        <path d="{rect(0,72,1024,1)}" fill="#E4E7EB"/>
        <path d="{rect(0,452,1024,6)}" fill="#D9DEE4"/>
        <path d="{rect(0,602,1024,6)}" fill="#D9DEE4"/>
        <path d="{rect(0,752,1024,6)}" fill="#D9DEE4"/>
      </shape>
    </frame>
  </symbol>
  <symbol name="mainback">
    <frame>
      <instance name="mainbacksymbol" symbol="mainbacksymbol"/>
    </frame>
  </symbol>
  <!-- Only its grid is used: it widens the welcome background. -->
  <symbol name="welcomepage" scale9="16 16 992 736">
    <frame>
      <shape><path d="{rect(0,0,1024,768)}" fill="#FFFFFF" fill-alpha="0"/></shape>
    </frame>
  </symbol>
  <symbol name="ShelfMain" class="ShelfMain">
    <frame>
      <instance name="mainback" symbol="mainback" visible="false"/>
      <instance name="welcomepage" symbol="welcomepage" visible="false"/>
    </frame>
  </symbol>''')
# --- host parts ---
w(f'''  <symbol name="veliskname">
    <frame>
      <shape>
        <path d="{rr(0,0,44,44,8)}" fill="{ACC}"/>
        <path d="M10 12 Q16 9 21 12 V33 Q16 30 10 33 Z M23 12 Q28 9 34 12 V33 Q28 30 23 33 Z" fill="#FFFFFF"/>
      </shape>
      <text x="54" y="0" width="260" height="30" font="{FONT}" size="24" bold="true" color="{TXT}" selectable="false">Kestrova</text>
      <text x="55" y="28" width="260" height="20" font="{FONT}" size="13" color="{SEC}" selectable="false">課本伴讀 · Textbook companion</text>
    </frame>
  </symbol>
  <symbol name="mainpic_pic"><frame/></symbol>
  <symbol name="mainpic">
    <frame>
      <shape><path d="{rr(0,0,392,228)}" fill="#FFFFFF" stroke="{LINE}"/></shape>
      <instance name="pic" symbol="mainpic_pic" x="4" y="6"/>
    </frame>
  </symbol>
  <symbol name="gamedesc">
    <frame>
      <shape><path d="{rr(0,0,424,228)}" fill="#FFFFFF" stroke="{LINE}"/></shape>
      <text name="desctext" x="14" y="12" width="396" height="204" font="{FONT}" size="16" color="{TXT}"
            html="true" multiline="true" wordWrap="true" selectable="false"></text>
    </frame>
  </symbol>
  <symbol name="btnplay">
    <frame>
      <shape>
        <path d="{rr(0,0,132,56,8)}" fill="{ACC}"/>
        <path d="M18 16 L38 28 L18 40 Z" fill="#FFFFFF"/>
      </shape>
      <text x="42" y="14" width="86" height="28" font="{FONT}" size="18" bold="true" color="#FFFFFF" selectable="false">開始 Play</text>
    </frame>
  </symbol>
  <symbol name="qrglyph">
    <frame>
      <shape>
        <path d="M0 0 H12 V12 H0 Z M3 3 V9 H9 V3 Z M18 0 H30 V12 H18 Z M21 3 V9 H27 V3 Z M0 18 H12 V30 H0 Z M3 21 V27 H9 V21 Z M16 16 H20 V20 H16 Z M22 22 H26 V26 H22 Z M26 16 H30 V20 H26 Z M16 26 H20 V30 H16 Z" fill="{ACC}"/>
      </shape>
    </frame>
  </symbol>
  <!-- Frame 2 while pressed. -->
  <symbol name="btnqr">
    <frame>
      <shape><path d="{rr(0,0,52,52,8)}" fill="#FFFFFF" stroke="{LINE}"/></shape>
      <instance symbol="qrglyph" x="11" y="11"/>
    </frame>
    <frame>
      <shape><path d="{rr(1,1,52,52,8)}" fill="#DCE8F5" stroke="{ACC}"/></shape>
      <instance symbol="qrglyph" x="12" y="12"/>
    </frame>
  </symbol>
  <symbol name="btnSnap">
    <frame>
      <shape>
        <path d="M40 0 Q80 0 80 40 Q80 80 40 80 Q0 80 0 40 Q0 0 40 0 Z" fill="#FFFFFF" stroke="{ACC}" stroke-width="4"/>
        <path d="M40 12 Q68 12 68 40 Q68 68 40 68 Q12 68 12 40 Q12 12 40 12 Z" fill="{ACC}"/>
      </shape>
    </frame>
  </symbol>
  <symbol name="mainmask">
    <frame>
      <shape><path d="{rect(WL,0,WR-WL,768)}" fill="{DARK}"/></shape>
    </frame>
  </symbol>
  <symbol name="htmlbar">
    <frame>
      <shape>
        <path d="{rect(WL,0,WR-WL,32)}" fill="#FFFFFF"/>
        <path d="{rect(WL,31,WR-WL,1)}" fill="{LINE}"/>
      </shape>
    </frame>
  </symbol>''')
for i, (x, y, ww, hh) in enumerate([(WL, -240, -WL, 1248), (1024, -240, WR-1024, 1248),
                                   (WL, -240, WR-WL, 240), (WL, 768, WR-WL, 240)], 1):
    w(f'''  <symbol name="blackmap{i}">
    <frame><shape><path d="{rect(x,y,ww,hh)}" fill="{DARK}"/></shape></frame>
  </symbol>''')
for name, label in [("btnbarback", "返回 Back"), ("btnbarhistory", "上一頁 Prev")]:
    frames = []
    for state, fill in [("up", "#FFFFFF"), ("over", "#EEF3F9"), ("down", "#DCE8F5")]:
        off = 1 if state == "down" else 0
        frames.append(f'''    <frame label="{state}">
      <shape id="1"><path d="{rr(off,off,92,26,6)}" fill="{fill}" stroke="{LINE}"/></shape>
      <text id="2" name="label" x="{2+off}" y="{3+off}" width="88" height="20" font="{FONT}" size="13" color="{TXT}" align="center" selectable="false">{label}</text>
    </frame>''')
    w(f'  <symbol name="{name}" base="PushButton">\n' + "\n".join(frames) + '\n  </symbol>')
w(f'''  <!-- The scroll pane's art sets its viewport: three rows of 150 points. -->
  <symbol name="scrollpane" base="ScrollPane">
    <frame>
      <shape><path d="{rect(0,0,992,450)}" fill="#FFFFFF" fill-alpha="0"/></shape>
    </frame>
  </symbol>''')
# --- grid button and filter boxes ---
w(f'''  <!-- A grid cell: the card at the bottom, the thumbnail goes at depth 1, the outline and the name on top. -->
  <symbol name="gamebutton" class="gamebutton">
    <frame>
      <shape name="card"><path d="{rr(0,0,140,140)}" fill="#FFFFFF"/></shape>
      <shape name="outline"><path d="{rr(0,0,140,140)}" stroke="{LINE}"/></shape>
      <text name="n" x="4" y="101" width="132" height="38" font="{FONT}" size="13" color="{TXT}" align="center"
            multiline="true" wordWrap="true" selectable="false"></text>
    </frame>
  </symbol>
  <symbol name="filterBox_dropdown" scale9="8 8 124 48">
    <frame><shape><path d="{rr(0,0,140,64)}" fill="#FFFFFF" stroke="#9AA5B1"/></shape></frame>
  </symbol>
  <symbol name="filterBox" class="filterBox">
    <frame>
      <instance name="dropdown" symbol="filterBox_dropdown"/>
    </frame>
  </symbol>
  <symbol name="filterboxItem_input" scale9="8 8 124 48">
    <frame><shape><path d="{rr(0,0,140,64)}" fill="#FFFFFF" stroke="{LINE}"/></shape></frame>
  </symbol>
  <symbol name="filterboxItem_input1" scale9="8 8 124 48">
    <frame><shape><path d="{rr(0,0,140,64)}" fill="#DCE8F5" stroke="{ACC}"/></shape></frame>
  </symbol>
  <symbol name="filterboxItem" class="filterboxItem">
    <frame>
      <instance name="input" symbol="filterboxItem_input"/>
      <instance name="input1" symbol="filterboxItem_input1" visible="false"/>
      <text name="text" x="12" y="15" width="116" height="34" font="{FONT}" size="22" color="{TXT}"
            selectable="false"></text>
    </frame>
  </symbol>''')
S = 109.4 / 140
w(f'''  <!-- The host: one frame holding every part, bottom to top. The filter boxes stand at the
       horizontal scale 109.4 / 140, box 1 left of box 2. -->
  <symbol name="kestrovacore" class="kestrovacore">
    <frame>
      <instance name="veliskname" symbol="veliskname" x="24" y="14"/>
      <instance name="mainpic" symbol="mainpic" x="24" y="80"/>
      <instance name="gamedesc" symbol="gamedesc" x="428" y="80"/>
      <instance name="btnplay" symbol="btnplay" x="868" y="252"/>
      <instance name="scrollpane" symbol="scrollpane" x="16" y="312"/>
      <instance name="filterbox1" symbol="filterBox" x="716" y="10" scaleX="{S:.6f}" scaleY="{S:.6f}"/>
      <instance name="filterbox2" symbol="filterBox" x="834" y="10" scaleX="{S:.6f}" scaleY="{S:.6f}"/>
      <instance name="btnqr" symbol="btnqr" x="956" y="10"/>
      <instance name="mainmask" symbol="mainmask"/>
      <!-- Above the cover: the snap button ends a capture that runs under the cover. -->
      <instance name="btnSnap" symbol="btnSnap" x="904" y="664"/>
      <instance name="htmlbar" symbol="htmlbar"/>
      <!-- The bar's buttons stand right of the logo, which stays above the bar after the welcome. -->
      <instance name="btnbarback" symbol="btnbarback" x="352" y="3"/>
      <instance name="btnbarhistory" symbol="btnbarhistory" x="452" y="3"/>
      <instance name="blackmap1" symbol="blackmap1"/>
      <instance name="blackmap2" symbol="blackmap2"/>
      <instance name="blackmap3" symbol="blackmap3"/>
      <instance name="blackmap4" symbol="blackmap4"/>
    </frame>
  </symbol>''')
w('</library>')
import sys
open(sys.argv[1], 'w').write("\n".join(out) + "\n")
