#!/usr/bin/env python3
"""Writes assets/scenes/Main.json, the café-selection menu: the carousel of the configured cafés,
the information panel, the state buttons, the daily gift, the locked-café explanation, the
settings, the upgrades and the achievements; and the two prefabs the menu shares with the cafés'
scenes: assets/prefabs/UpgradeWindow.json (the upgrade window, also opened from a day's results)
and assets/prefabs/AchievementView.json (an achievement's picture in its cell). They are
authored here, in code, because their café entries, star rows, cells and windows repeat one
pattern; edit this file and run it (python3 tools/scenes/make_main_scene.py) instead of editing
the JSON. A test (main_scene_is_current) checks that the files are what this script writes."""
import json
import os
import sys
def rt(pos=(0,0), size=(100,100), amin=(0.5,0.5), amax=None, pivot=None):
    d={"type":"RectTransform","anchoredPosition":list(pos),"sizeDelta":list(size)}
    if amin!=(0.5,0.5) or amax: d["anchorMin"]=list(amin); d["anchorMax"]=list(amax or amin)
    if pivot: d["pivot"]=list(pivot)
    return d
def img(sprite, ray=False, color=None):
    d={"type":"Image","sprite":sprite,"raycastTarget":ray}
    if color: d["color"]=color
    return d
def text(t="", size=30, color=(1,1,1,1), align=4, term=None):
    c=[{"type":"Text","text":t,"fontSize":size,"alignment":align,"color":list(color),"raycastTarget":False}]
    if term: c.append({"type":"LocalizedText","term":term})
    return c
def call(target, comp, fn, arg=None):
    d={"target":target,"component":comp,"call":fn}
    if arg is not None: d["argument"]=arg
    return d
def button(name, pos, size, sprite, calls, amin=(0.5,0.5), children=None, label=None):
    o={"name":name,"components":[rt(pos,size,amin), img(sprite,True), {"type":"Button","onClick":calls},
        {"type":"PlaySoundOnClickButton","_sound":"button_click"}]}
    ch=children or []
    if label:
        ch=ch+[{"name":"Label","components":[rt((0,-size[1]/2-22),(220,40))]+text("",24,(0.4,0.13,0.07,1),4,label)}]
    if ch: o["children"]=ch
    return o
BROWN=(0.4,0.13,0.07,1)
def marked(o, *components):
    """The button `o` with a badge child "Mark" in its upper right corner (hidden) and more components."""
    o["components"]+=list(components)
    o.setdefault("children",[]).append({"name":"Mark","active":False,"components":[rt((36,38),(36,36)), img("badge_mark")]})
    return o

cafes=[]
for i in range(5):
    stars={"name":"Stars","components":[rt((0,-190),(320,64))],"children":[
        {"name":"Star %d"%s,"components":[rt((-128+64*s,0),(60,60)), img("star_empty",False),
            {"type":"Toggle","isOn":False,"interactable":False,"graphic":"Full"}],
         "children":[{"name":"Full","components":[rt((0,0),(60,60)), img("star_full")]}]} for s in range(5)]}
    cafes.append({"name":"Cafe %d"%i,"components":[rt((0,0),(420,320)), img("restaurant_%d"%i,True),
        {"type":"Button","onClick":[call("/Menu/Carousel","ScrollingMenu","ClickOnRestaurant",i)]}],
      "children":[
        {"name":"Name","components":[rt((0,-135),(420,50)), img("ribbon")],"children":[
            {"name":"Text","components":[rt((0,6),(380,40))]+text("",28,(1,1,1,1),4,"Restaurant_%d_Name"%i)}]},
        stars,
        {"name":"Lock","active":False,"components":[rt((150,110),(110,116)), img("restaurant_locked")]}]})

def row(name, y, icon, term):
    label = ({"name":"Label","components":[rt((-75,0),(150,44))]+text("",26,BROWN,5,term)} if term else
             {"name":"Label","components":[rt((-30,0),(44,44)), img(icon)]})
    return {"name":name,"components":[rt((0,y),(320,48))],"children":[
        {"name":"Value","components":[rt((85,0),(150,44))]+text("0",30,BROWN,3)}, label]}

info={"name":"Info","components":[rt((200,110),(360,200),(0,0)), img("window_panel")],"children":[
    {"name":"Title","components":[rt((0,72),(300,44))]+text("",30,BROWN,4,"Level")},
    {"name":"Level","components":[rt((0,30),(300,44))]+text("1",34,(0.86,0.18,0.27,1),4)},
    row("Day",-14,None,"InfoDay"),
    row("Earnings",-58,"icon_coin",None)]}
price={"name":"Price","active":False,"components":[rt((200,110),(360,200),(0,0)), img("window_panel")],"children":[
    {"name":"Title","components":[rt((0,60),(300,44))]+text("",30,BROWN,4,"Price")},
    {"name":"Spacer","components":[rt((0,0),(10,10))]},
    row("Coins",10,"icon_coin",None),
    row("Crystals",-50,"icon_crystal",None)]}

def window_shell(name, comp, size, title_term, body, extra_components=None):
    return {"name":name,"components":[rt((0,0),(0,0),(0,0),(1,1)),
              {"type":"Animator","controller":"Window","updateMode":1}, comp]+(extra_components or []),
      "children":[{"name":"ViewMark","active":False,"components":[rt((0,0),size), img("window_panel",True)],
        "children":[{"name":"Ribbon","components":[rt((0,size[1]/2-20),(500,100)), img("ribbon")],"children":[
            {"name":"Title","components":[rt((0,8),(400,70))]+text("",42,(1,1,1,1),4,title_term)}]}]+body}]}

def close_btn(path, size, kind):
    return button("Close",(size[0]/2-30,size[1]/2-30),(80,80),"button_close",[call(path,kind,"Close",0)])

# bonus window
cells=[]
for i in range(3):
    looks=[]
    for k,(sprite,nm) in enumerate([("bonus_cell_later","Later"),("bonus_cell_today","Today"),("bonus_cell_taken","Taken")]):
        gift="bonus_gift_crystals" if i==2 else "bonus_gift_coins"
        looks.append({"name":nm,"active":k==0,"components":[rt((0,0),(200,240)), img(sprite)],"children":[
            {"name":"Gift","components":[rt((0,10),(110,110)), img(gift, color=None if k!=2 else [1,1,1,0.5])]},
            {"name":"Amount","components":[rt((0,-86),(190,44))]+text("+0",28,(1,1,1,1) if k==1 else BROWN,4)},
            {"name":"Day","components":[rt((0,96),(190,36))]+text("",22,BROWN,4,"BonusDay%d"%(i+1))}]})
    cells.append({"name":"Cell %d"%i,"components":[rt((-230+230*i,10),(200,240)),
        {"type":"Animator","controller":"BonusCell","updateMode":1},
        {"type":"BonusCell","_states":["Later","Today","Taken"]}],"children":looks})
bsize=(780,500)
bonus=window_shell("Bonus Window",{"type":"Bonus","_anim":"/Windows/Bonus Window","ViewMark":"ViewMark",
        "_shadowAnim":"/Shadow","_soundShow":"window_show","_soundClose":"window_close",
        "_click":"ViewMark/Take","_cels":["ViewMark/Cells/Cell 0","ViewMark/Cells/Cell 1","ViewMark/Cells/Cell 2"]},
    bsize,"DailyBonus",[
      {"name":"Cells","components":[rt((0,10),(720,260))],"children":cells},
      button("Take",(0,-195),(300,100),"button_wide_green",[],children=[
          {"name":"Text","components":[rt((0,6),(260,60))]+text("",36,(1,1,1,1),4,"Take")}])])
# coming soon
csize=(700,420)
coming=window_shell("Coming Soon Window",{"type":"ComingSoon","_anim":"/Windows/Coming Soon Window",
        "ViewMark":"ViewMark","_shadowAnim":"/Shadow","_soundShow":"window_show","_soundClose":"window_close",
        "scrollMenu":"/Menu/Panel","discriptionText":"ViewMark/Text","textColor":[0.86,0.18,0.27,1]},
    csize,"ClosedTitle",[
      {"name":"Text","components":[rt((0,10),(600,220))]+text("",30,BROWN,4)},
      close_btn("/Windows/Coming Soon Window",csize,"ComingSoon"),
      button("Ok",(0,-150),(260,90),"button_wide_green",[call("/Windows/Coming Soon Window","ComingSoon","Close",0)],children=[
          {"name":"Text","components":[rt((0,6),(220,60))]+text("",34,(1,1,1,1),4,"Ok")}])])
# settings
ssize=(760,520)
def lang(name, language, x):
    return {"name":name,"components":[rt((x,0),(200,70)), img("button_wide_blue",True),
        {"type":"Toggle","graphic":"Mark"},{"type":"LengugeToggle","_language":language},
        {"type":"PlaySoundOnClickToggle","_sound":"button_click"}],"children":[
        {"name":"Mark","components":[rt((0,0),(210,80)), img("button_wide_green")]},
        {"name":"Text","components":[rt((0,4),(190,56))]+text({"English":"English","Russian":"Русский","German":"Deutsch"}[language],28,(1,1,1,1),4)}]}
settings=window_shell("Settings Window",{"type":"Settings","_anim":"/Settings Window","ViewMark":"ViewMark",
        "_soundShow":"window_show","_soundClose":"window_close","_supportBtn":"ViewMark/Buttons/Support"},
    ssize,"Settings",[
      close_btn("/Settings Window",ssize,"Settings"),
      {"name":"Sound","components":[rt((-200,130),(110,110)), img("button_sound_on",True),
          {"type":"Toggle","graphic":"Off"},{"type":"SoundSettingToggle"},{"type":"PlaySoundOnClickToggle","_sound":"button_click"}],
       "children":[{"name":"Off","components":[rt((0,0),(110,110)), img("button_sound_off")]},
                   {"name":"Label","components":[rt((0,-74),(200,36))]+text("",24,BROWN,4,"Sound")}]},
      {"name":"Reset","components":[rt((200,130),(110,110)), img("button_reset",True),
          {"type":"Button","onClick":[call("/Settings Window/Reset Window","Window","Show",0)]},
          {"type":"PlaySoundOnClickButton","_sound":"button_click"}],
       "children":[{"name":"Label","components":[rt((0,-74),(240,36))]+text("",24,BROWN,4,"ResetProgress")}]},
      {"name":"Quit","components":[rt((0,130),(110,110)), img("button_quit",True),
          {"type":"Button","onClick":[call("/Settings Window/Quit Window","Window","Show",0)]},
          {"type":"PlaySoundOnClickButton","_sound":"button_click"}],
       "children":[{"name":"Label","components":[rt((0,-74),(200,36))]+text("",24,BROWN,4,"Quit")}]},
      {"name":"Languages","components":[rt((0,-20),(680,80))],"children":[
          lang("English","English",-220), lang("Russian","Russian",0), lang("German","German",220)]},
      {"name":"Buttons","components":[rt((0,-150),(600,120))],"children":[
          button("Rate",(-200,0),(100,104),"button_rate",[call("/Settings Window","Settings","Rate")],label="Rate"),
          button("More Games",(0,0),(100,104),"button_moregames",[call("/Settings Window","Settings","MoreGames")],label="MoreGames"),
          {"name":"Support","components":[rt((200,0),(100,104)), img("button_support",True),{"type":"Button","onClick":[]},
              {"type":"PlaySoundOnClickButton","_sound":"button_click"}],
           "children":[{"name":"Label","components":[rt((0,-74),(220,40))]+text("",24,BROWN,4,"Support")}]}]},
      {"name":"Version","components":[rt((0,-240),(600,30))]+text("",20,(0.5,0.35,0.3,1),4)+[{"type":"VersionLabel"}]}])
rsize=(620,380)
reset=window_shell("Reset Window",{"type":"Window","_anim":"/Settings Window/Reset Window","ViewMark":"ViewMark",
        "_soundShow":"window_show","_soundClose":"window_close"},
    rsize,"ResetProgress",[
      {"name":"Text","components":[rt((0,20),(540,160))]+text("",30,BROWN,4,"ResetConfirm")},
      button("Yes",(-130,-120),(220,90),"button_wide_orange",[],children=[
          {"name":"Text","components":[rt((0,6),(200,60))]+text("",32,(1,1,1,1),4,"Yes")}]),
      button("No",(130,-120),(220,90),"button_wide_green",[call("/Settings Window/Reset Window","Window","Close",0)],children=[
          {"name":"Text","components":[rt((0,6),(200,60))]+text("",32,(1,1,1,1),4,"No")}])])
reset["children"][0]["children"][2]["components"].append({"type":"RestartProgressButton"})
qsize=(620,360)
quit_window=window_shell("Quit Window",{"type":"Window","_anim":"/Settings Window/Quit Window","ViewMark":"ViewMark",
        "_soundShow":"window_show","_soundClose":"window_close"},
    qsize,"Quit",[
      {"name":"Text","components":[rt((0,20),(540,140))]+text("",32,BROWN,4,"QuitConfirm")},
      button("Yes",(-130,-110),(220,90),"button_wide_orange",[],children=[
          {"name":"Text","components":[rt((0,6),(200,60))]+text("",32,(1,1,1,1),4,"Yes")}]),
      button("No",(130,-110),(220,90),"button_wide_green",[call("/Settings Window/Quit Window","Window","Close",0)],children=[
          {"name":"Text","components":[rt((0,6),(200,60))]+text("",32,(1,1,1,1),4,"No")}])])


# The settings window with its two questions (reset, quit) is a prefab: the menu and the pause
# window of both café scenes use it. The scene sets what lies outside it (settings_instance).
settings["children"] += [reset, quit_window]
def settings_instance():
    return {"prefab":"SettingsWindow","overrides":{
        "":{"Settings":{"_shadowAnim":"/Shadow"}},
        "Quit Window":{"Window":{"_shadowAnim":"/Shadow"}},
        "Reset Window/ViewMark/Yes":{"RestartProgressButton":{"_switcher":"/Curtain/Drapes"}},
        "Quit Window/ViewMark/Yes":{"Button":{"onClick":[call("/Escape","EscapeKey","QuitGame")]}}}}

# upgrade window (a prefab: the menu and both café scenes use it; the scene sets its shadow)
def pip():
    return {"name":"Pip","components":[rt((0,0),(18,18)), img("level_pip_off"),
        {"type":"Toggle","isOn":False,"interactable":False,"graphic":"On"}],
      "children":[{"name":"On","components":[rt((0,0),(18,18)), img("level_pip_on")]}]}
upgrade_cell={"name":"Cell","components":[rt((0,0),(130,156)), img("bonus_cell_later",True),
    {"type":"Button","onClick":[]},{"type":"PlaySoundOnClickButton","_sound":"button_click"},
    {"type":"UpgradeWindowCell","_miniImage":"Picture/Image","_title":"Title","_warning":"Warning",
     "_levelIndexContainer":"Pips","_levelIndex":"Pips/Pip","_maxLevel":"Max","_selected":"Selected",
     "_imageSize":"Picture"}],
  "children":[
    {"name":"Selected","active":False,"components":[rt((0,0),(138,166)), img("bonus_cell_today")]},
    {"name":"Picture","components":[rt((0,24),(80,80))],"children":[
        {"name":"Image","components":[rt((0,0),(80,80)), img("upgrade_griddle_1")]}]},
    {"name":"Title","components":[rt((0,-34),(126,30))]+text("",17,BROWN,4,"Upgrade_Griddle_Name")},
    {"name":"Pips","components":[rt((0,-60),(120,20)),
        {"type":"HorizontalLayoutGroup","spacing":4,"childAlignment":4}],"children":[pip()]},
    {"name":"Max","active":False,"components":[rt((0,66),(84,30)), img("ribbon")],"children":[
        {"name":"Text","components":[rt((0,3),(80,26))]+text("",17,(1,1,1,1),4,"UpgradeMax")}]},
    {"name":"Warning","active":False,"components":[rt((52,64),(36,36)), img("badge_mark")]}]}
def price_row(name, icon):
    return {"name":name,"components":[rt((0,0),(120,52))],"children":[
        {"name":"Icon","components":[rt((-36,0),(44,44)), img(icon)]},
        {"name":"Value","components":[rt((24,0),(76,44))]+text("0",30,BROWN,3)}]}
def mark(name, icon, x):
    return {"name":name,"components":[rt((x,0),(48,48)), img(icon)]}
usize=(940,620)
upgrade_window=window_shell("Upgrade Window",{"type":"UpgradeWindowController","_anim":"/Upgrade Window",
        "ViewMark":"ViewMark","_soundShow":"window_show","_soundClose":"window_close",
        "_upgradeImage":"ViewMark/Detail/Look/Image","_price":"ViewMark/Detail/Price","_list":"ViewMark/List",
        "_warningLable":"ViewMark/On Offer","_cell":"ViewMark/Templates/Cell","_maxGrade":"ViewMark/Detail/All Done",
        "_marksImages":["ViewMark/Detail/Marks/Count","ViewMark/Detail/Marks/Speed","ViewMark/Detail/Marks/Cost",
                        "ViewMark/Detail/Marks/Mood"]},
    usize,"Upgrades",[
      {"name":"Templates","active":False,"components":[rt((0,0),(10,10))],"children":[upgrade_cell]},
      {"name":"List","components":[rt((-180,-25),(560,500)),
          {"type":"GridLayoutGroup","cellSize":[130,156],"spacing":[8,8],"constraintCount":4,"childAlignment":1}]},
      {"name":"On Offer","active":False,"components":[rt((-180,-284),(520,40))],"children":[
          {"name":"Badge","components":[rt((-210,0),(36,36)), img("badge_mark")]},
          {"name":"Text","components":[rt((20,0),(420,36))]+text("",24,BROWN,3,"UpgradeOnOffer")}]},
      {"name":"Detail","components":[rt((290,-25),(300,500))],"children":[
          {"name":"Look","components":[rt((0,130),(200,200)), img("bonus_cell_today")],"children":[
              {"name":"Image","scale":[1.2,1.2,1],"components":[rt((0,0),(128,128)), img("upgrade_griddle_2")]}]},
          {"name":"Next","components":[rt((0,8),(280,34))]+text("",22,BROWN,4,"UpgradeNext")},
          {"name":"Marks","components":[rt((0,-40),(280,52))],"children":[
              mark("Count","button_plus",-96), mark("Speed","icon_stopwatch",-32),
              mark("Cost","icon_coin",32), mark("Mood","mood_happy",96)]},
          {"name":"Price","components":[rt((0,-100),(280,56)),
              {"type":"HorizontalLayoutGroup","spacing":12,"childAlignment":4}],
           "children":[price_row("Coins","icon_coin"), price_row("Crystals","icon_crystal")]},
          button("Buy",(0,-182),(250,92),"button_wide_green",[call("/Upgrade Window","UpgradeWindowController","Upgrade")],children=[
              {"name":"Text","components":[rt((0,6),(220,60))]+text("",34,(1,1,1,1),4,"UpgradeBuy")}]),
          {"name":"All Done","active":False,"components":[rt((0,0),(300,500)), img("bonus_cell_taken",True)],"children":[
              {"name":"Icon","components":[rt((0,60),(110,110)), img("icon_trophy")]},
              {"name":"Text","components":[rt((0,-70),(260,120))]+text("",26,BROWN,4,"UpgradeAllDone")}]}]},
      close_btn("/Upgrade Window",usize,"Window")])
# achievements window
def achievement_cell():
    return {"name":"Cell","components":[rt((0,0),(560,88)), img("achievement_cell"),
        {"type":"AchievementCell","_titleImage":"Picture","_discription":"Description","_warningLable":"Waiting",
         "_progressBar":"Progress","_progressBarText":"Progress/Text","_priceText":"Reward/Amount",
         "_priceImage":"Reward/Picture","_isComplite":"Done","_AchievementButton":"Collect","_particles":"Collect/Shine"}],
      "children":[
        {"name":"Picture","components":[rt((-235,2),(68,68)), img(None,False,[1,1,1,0])]},
        {"name":"Waiting","active":False,"components":[rt((-204,28),(30,30)), img("badge_mark")]},
        {"name":"Description","components":[rt((-48,16),(280,44))]+text("",19,BROWN,3)},
        {"name":"Progress","components":[rt((-48,-22),(280,24)), img("progress_back"),
            {"type":"Slider","interactable":False,"fillRect":"Fill Area/Fill","value":0}],"children":[
            {"name":"Fill Area","components":[rt((0,0),(268,12))],"children":[
                {"name":"Fill","components":[rt((0,0),(0,0)), img("progress_fill")]}]},
            {"name":"Text","components":[rt((0,-1),(280,24))]+text("0/0",16,(0.25,0.12,0.06,1),4)}]},
        {"name":"Reward","components":[rt((206,16),(130,44))],"children":[
            {"name":"Picture","scale":[0.6,0.6,1],"components":[rt((-28,0),(64,64)), img("icon_coin")]},
            {"name":"Amount","components":[rt((22,0),(70,40))]+text("0",26,BROWN,3)}]},
        {"name":"Collect","active":False,"components":[rt((206,-21),(124,42)), img("button_wide_green",True),
            {"type":"Button","onClick":[]},{"type":"PlaySoundOnClickButton","_sound":"button_click"}],"children":[
            {"name":"Shine","active":False,"components":[rt((0,0),(150,150)), img("vip_glow"),
                {"type":"Animator","controller":"Pulse","updateMode":1}]},
            {"name":"Text","components":[rt((0,3),(120,36))]+text("",20,(1,1,1,1),4,"Take")}]},
        {"name":"Done","active":False,"components":[rt((256,24),(48,48)), img("achievement_done")]}]}
flag_view={"name":"Flag View","active":False,"components":[rt((0,0),(80,80)),
    {"type":"AchiveFlagView","_inFlameParent":"In Flame","_centerParent":"Center","_flame":"Flame"}],
  "children":[
    {"name":"Flame","active":False,"components":[rt((0,10),(90,90)), img("fx_fire")]},
    {"name":"In Flame","scale":[0.75,0.75,1],"components":[rt((0,-4),(96,96)), img("reward_banner_0")]},
    {"name":"Center","components":[rt((0,0),(76,76)), img("reward_banner_0")]}]}
asize=(680,680)
achievements=window_shell("Achievement Window",{"type":"AchievementWindow","_anim":"/Windows/Achievement Window",
        "ViewMark":"ViewMark","_shadowAnim":"/Shadow","_soundShow":"window_show","_soundClose":"window_close",
        "_cell":"ViewMark/Templates/Cell","_content":"ViewMark/List","_wariningLable":"ViewMark/Ribbon/Waiting",
        "_costImages":["icon_coin","icon_crystal"],"_soundGetAchiv":"achievement_get",
        "_customBurnView":"ViewMark/Templates"},
    asize,"Achievements",[
      {"name":"Templates","active":False,"components":[rt((0,0),(10,10)),
          {"type":"CustomBurnView","_Views":[{"index":0,"path":"reward_banner_0","_inFlame":True}],
           "_flagView":"Flag View","_smilePath":"reward_banner_1","_tutorialPath":"reward_banner_2"}],
       "children":[achievement_cell(), flag_view]},
      {"name":"List","components":[rt((0,-45),(600,560)),
          {"type":"GridLayoutGroup","cellSize":[560,88],"spacing":[0,4],"constraintCount":1,"childAlignment":4}]},
      close_btn("/Windows/Achievement Window",asize,"Window")])
achievements["children"][0]["children"][0]["children"].append(
    {"name":"Waiting","active":False,"components":[rt((225,0),(36,36)), img("badge_mark")]})
# an achievement's picture (the achievements' _viewPath)
achievement_view={"name":"Achievement View","components":[rt((0,0),(70,70)),
    {"type":"AchivementView","_ico":"Icon","_burn":"Flame"}],
  "children":[
    {"name":"Flame","active":False,"components":[rt((0,8),(84,84)), img("fx_fire")]},
    {"name":"Icon","scale":[0.55,0.55,1],"components":[rt((0,0),(128,128)), img("achievement_clientserved")]}]}

content={"name":"Content","components":[rt((0,0),(3280,420),(0,0.5),(0,0.5),(0,0.5)),
    {"type":"HorizontalLayoutGroup","padding":{"left":430,"right":430},"spacing":80,"childAlignment":4,"fitWidthToChildren":True}],
  "children":cafes}
carousel={"name":"Carousel","components":[rt((0,40),(1280,440)), img("touch_area",True,[1,1,1,0]),
    {"type":"ScrollRect","content":"Content","horizontal":True,"vertical":False,"inertia":False},
    {"type":"ScrollingMenu","speedMove":2.0,"Scele":True,"_arrLeft":"/Menu/Arrow Left","_arrRight":"/Menu/Arrow Right",
     "_playButton":"/Menu/State Buttons/Play","_comingSoonButton":"/Menu/State Buttons/Coming Soon",
     "_buyButton":"/Menu/State Buttons/Buy","_comingSoonText":"/Menu/State Buttons/Caption","_sound":"menu_swipe"}],
  "children":[content]}

def counter(name, x, icon):
    return {"name":name,"components":[rt((x,-50),(220,70),(0,1)), img("patience_back",False,[0.25,0.12,0.06,0.55])],"children":[
        {"name":"Icon","components":[rt((-80,0),(56,56)), img(icon)]},
        {"name":"Value","components":[rt((20,2),(150,50))]+text("0",32,(1,1,1,1),3)}]}

menu={"name":"Menu","components":[{"type":"Canvas","sortingOrder":10},{"type":"CanvasScaler","referenceResolution":[1280,720],"screenMatchMode":1},
    {"type":"MainUI","_switcher":"/Curtain/Drapes","_bonusWindows":"/Windows/Bonus Window","_locationsContainer":"/Menu/Carousel/Content",
     "_mainTeam":"ambient_cafe","_scrollMenu":"/Menu/Panel"}],
  "children":[
    {"name":"Money","components":[rt((0,0),(0,0),(0,0),(1,1)),{"type":"MoneyBar","_coins":"Coins/Value","_crystals":"Crystals/Value"}],
     "children":[counter("Coins",140,"icon_coin"),counter("Crystals",380,"icon_crystal")]},
    button("Settings",(-70,-60),(100,104),"button_settings",[call("/Windows/Settings Window","Settings","Show",0)],amin=(1,1)),
    marked(button("Achievements",(-190,-60),(100,104),"button_achievements",[call("/Windows/Achievement Window","Window","Show",0)],amin=(1,1)),
           {"type":"AchiveMarcerMonitor","_mark":"Mark","_scrollMenu":"/Menu/Carousel","_btnAnim":"/Menu/Achievements",
            "_window":"/Windows/Achievement Window"},
           {"type":"Animator","controller":"MarkPulse","updateMode":1}),
    carousel,
    button("Arrow Left",(90,40),(100,104),"button_arrow_left",[call("/Menu/Carousel","ScrollingMenu","scrollLeft")],amin=(0,0.5)),
    button("Arrow Right",(-90,40),(100,104),"button_arrow_right",[call("/Menu/Carousel","ScrollingMenu","scrollRight")],amin=(1,0.5)),
    {"name":"State Buttons","components":[rt((0,90),(340,110),(0.5,0))],"children":[
        button("Play",(0,0),(320,110),"button_wide_green",[call("/Menu","MainUI","PlayRestaurant")]),
        button("Coming Soon",(0,0),(320,110),"button_wide_orange",[call("/Windows/Coming Soon Window","ComingSoon","Show",0)]),
        button("Buy",(0,0),(320,110),"button_wide_blue",[call("/Menu","MainUI","BuyRestaurant")]),
        {"name":"Caption","components":[rt((0,6),(300,70))]+text("",40,(1,1,1,1),4)}]},
    {"name":"Panel","components":[rt((0,0),(0,0),(0,0),(1,1)),
        {"type":"ScrollMenu","_scrolling":"/Menu/Carousel","_info":"/Menu/Panel/Info","_priceInfo":"/Menu/Panel/Price",
         "_bonusButton":"/Menu/Panel/Gift","_upgradeButton":"/Menu/Panel/Upgrades"}],
     "children":[info, price,
        button("Gift",(-100,100),(100,104),"button_gift",[call("/Windows/Bonus Window","Bonus","Show",0)],amin=(1,0),label="DailyBonus"),
        marked(button("Upgrades",(-250,100),(100,104),"button_upgrades",[call("/Windows/Upgrade Window","Window","Show",0)],amin=(1,0),label="Upgrades"),
               {"type":"UpgradeMarcerMonitor","_mark":"Mark","_scrollMenu":"/Menu/Carousel"})]},
  ]}
windows={"name":"Windows","components":[{"type":"Canvas","sortingOrder":110},{"type":"CanvasScaler","referenceResolution":[1280,720],"screenMatchMode":1}],
  "children":[bonus,coming,settings_instance(),
    {"prefab":"UpgradeWindow","overrides":{"":{"UpgradeWindowController":{"_shadowAnim":"/Shadow"}}}},
    achievements]}

shadow={"name":"Shadow","components":[{"type":"Canvas","sortingOrder":105},{"type":"CanvasScaler","referenceResolution":[1280,720],"matchWidthOrHeight":0},
    {"type":"Animator","controller":"Shadow","updateMode":1}],
  "children":[{"name":"Dim","active":False,"components":[rt((0,0),(0,0),(0,0),(1,1)),{"type":"Image","color":[0,0,0,0],"raycastTarget":True}]}]}

scene={"objects":[
  {"name":"Main Camera","tag":"MainCamera","position":[0,0,-10],
   "components":[{"type":"Camera","orthographicSize":3.6,"backgroundColor":[0.53,0.79,0.98,1]}]},
  {"name":"Street","scale":[1.35,1.35,1],"components":[{"type":"SpriteRenderer","sprite":"menu_background","sortingLayerName":"Background"}]},
  menu, shadow, windows, {"prefab":"Curtain"},
  {"name":"Escape","components":[{"type":"EscapeKey","_quitWindow":"/Windows/Settings Window/Quit Window"}]}]}
assets = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
files = {"scenes/Main.json": scene, "prefabs/UpgradeWindow.json": upgrade_window,
         "prefabs/SettingsWindow.json": settings,
         "prefabs/AchievementView.json": achievement_view}
check = "--check" in sys.argv
for name, tree in files.items():
    written = json.dumps(tree, ensure_ascii=False, indent=1) + "\n"
    out = os.path.join(assets, name)
    if check:
        with open(out, encoding="utf-8") as f:
            if f.read() != written:
                sys.exit("assets/%s is not what tools/scenes/make_main_scene.py writes; run it" % name)
        continue
    with open(out, "w", encoding="utf-8") as f:
        f.write(written)
